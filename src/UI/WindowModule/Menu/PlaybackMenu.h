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

private:
    void BuildShortMenu();
    void BuildFullMenu();
    void AddPictureItems();

    const PlaybackMenuInfo_t m_info;
};

} // namespace WindowModule
