#pragma once

#include "WindowModule/Cover/WndCover.h"

namespace WindowModule {

/// A dark veil over a whole window.
class CWndOverlay : public CWndCover
{
    Q_OBJECT

public:
    explicit CWndOverlay(QWidget* pParent = nullptr);

    CoverType_e GetCoverType() const override { return CoverType_Overlay; }

    /// The window that the veil lies on.
    void SetWndIndex(int iWndIndex) { m_iWndIndex = iWndIndex; }
    int GetWndIndex() const { return m_iWndIndex; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    int m_iWndIndex = -1;
};

} // namespace WindowModule
