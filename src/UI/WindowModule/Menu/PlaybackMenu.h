#pragma once

#include "WindowModule/Menu/VideoWndMenu.h"

namespace WindowModule {

/// The right-click menu of a playback or local-file window.
class CPlaybackMenu : public CVideoWndMenu
{
    Q_OBJECT

public:
    /// The context must have area settings.
    CPlaybackMenu(const MenuContext_t& context, const PlaybackMenuInfo_t& info, QWidget* pParent = nullptr);

    void BuildMenu();

private:
    void BuildShortMenu();
    /// False when it stopped for want of the site's devices.
    bool BuildFullMenu();
    void AddPictureItems();

    const PlaybackMenuInfo_t m_info;
};

} // namespace WindowModule
