#pragma once

#include "WindowModule/Menu/VideoMenuInfo.h"
#include "WindowModule/Menu/WndRClickAction.h"

namespace WindowModule {

/// Shows the menu of a live window.
class CPreviewRClickAction : public CWndRClickAction
{
    Q_OBJECT

public:
    CPreviewRClickAction(QObject* pWnd, MenuInfoSource<PreviewMenuInfo_t> source)
        : CWndRClickAction(pWnd), m_source(std::move(source))
    {}

    int DoAction(int nWndNum, int nPointX, int nPointY) override;

protected slots:
    void OnFishShowModelChanged(Common::FISH_SHOWMODES_BASE eModel, Common::FISH_VIEW_MODE eViewModel);
    void OnSplitModelChanged(int iModel);
    /// For a window-mode choice of linkage tracking; nothing connects it, a caller may invoke it by name.
    void OnSplitTraceModelChanged(int iModel);

private:
    const MenuInfoSource<PreviewMenuInfo_t> m_source;
};

} // namespace WindowModule
