#pragma once

#include "WindowModule/Cover/WndCover.h"

namespace WindowModule {

/// A dark veil over a whole window.
class CWndOverlay : public CWndCover
{
    Q_OBJECT

public:
    using CWndCover::CWndCover;

    CoverType_e GetCoverType() const override { return CoverType_Overlay; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};

} // namespace WindowModule
