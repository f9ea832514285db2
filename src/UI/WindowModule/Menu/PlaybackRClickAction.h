#pragma once

#include "WindowModule/Menu/VideoMenuInfo.h"
#include "WindowModule/Menu/WndRClickAction.h"

namespace WindowModule {

/// Shows the menu of a playback or local-file window.
class CPlaybackRClickAction : public CWndRClickAction
{
    Q_OBJECT

public:
    CPlaybackRClickAction(QObject* pWnd, MenuInfoSource<PlaybackMenuInfo_t> source)
        : CWndRClickAction(pWnd), m_source(std::move(source))
    {}

    int DoAction(int nWndNum, int nPointX, int nPointY) override;

protected slots:
    void OnFishShowModelChanged(Common::FISH_SHOWMODES_BASE eModel, Common::FISH_VIEW_MODE eViewModel);
    /// Nothing connects it; a caller may invoke it by name.
    void OnSplitTraceModelChanged(int iModel);

private:
    const MenuInfoSource<PlaybackMenuInfo_t> m_source;
};

} // namespace WindowModule
