#pragma once

#include "WindowModule/Menu/BaseWndMenu.h"
#include "WindowModule/Menu/MenuChannel.h"
#include "WindowModule/Menu/VideoMenuInfo.h"
#include "WindowModule/Menu/WndRClickAction.h"

#include <array>

namespace Vicore {
class QFishEyeShowModelDlg;
}

namespace WindowModule {

/// The items and sub-menus that the live and the playback menu have in common.
class CVideoWndMenu : public CBaseWndMenu
{
    Q_OBJECT

signals:
    void sgnModelChanged(Common::FISH_SHOWMODES_BASE eModel, Common::FISH_VIEW_MODE eViewModel);

protected:
    CVideoWndMenu(const MenuContext_t& context, const VideoMenuInfo_t& info, QWidget* pParent);

    /// A sub-menu of which the item at that place is checked.
    QAction* AddChoice(int iMenuId, const std::vector<int>& itemIds, int iChecked);
    void AddAudioInputMenu();
    QAction* AddStreamTypeMenu();
    void AddInstallModeMenu(bool bWithWallMount);
    void AddFisheyeViewMenu(bool bSingleModel);
    void AddIvsOverlayItems(QAction* pParent);
    void AddPrivacyItem();
    /// The crowd map and vehicle density switches, in the texts of the menu that offers them: open, close, enable
    /// and disable.
    void AddDensityItems(bool bEnabled, const std::array<QString, 4>& texts);
    void AddAlarmWndItem();

    static bool AreIvsOverlaysOffered();

    const MenuContext_t m_context;
    const CMenuChannel m_channel;

private:
    const VideoMenuInfo_t m_video;
    /// Made when first offered and kept while the menu lives.
    Vicore::QFishEyeShowModelDlg* m_pFishEyeDlg = nullptr;
};

} // namespace WindowModule
