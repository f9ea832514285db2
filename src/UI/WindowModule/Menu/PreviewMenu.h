#pragma once

#include "WindowModule/Menu/VideoWndMenu.h"
#include "api/preview/PreviewManager.h"

namespace Vicore {
class QSplitProcShowModelDlg;
}

namespace WindowModule {

/// The right-click menu of a live window, with the items that its channel, its state and its area allow.
class CPreviewMenu : public CVideoWndMenu
{
    Q_OBJECT

public:
    /// The context must have area settings.
    CPreviewMenu(const MenuContext_t& context, const PreviewMenuInfo_t& info, QWidget* pParent = nullptr);

    /// Adds the items of the builder that the channel and the area choose.
    void BuildMenu();

signals:
    void sgnSplitModelChanged(int iModel);

private:
    void BuildMainMenu();
    void BuildAlarmPopupMenu();
    void BuildDeviceCategoryMenu();

    void AddStreamItems();
    void AddPictureItems();
    void AddVideoAdjustmentMenu();
    void AddFisheyeMenus();
    void AddWindowModeMenu();
    void AddOverlayItems();
    void AddDeviceItems();
    void AddFavoritesMenu(bool bAskRight);

    bool ShowsVideo() const { return m_info.IsPlaying() && !m_info.bVideoItemsOff; }
    bool OffersAudioLights() const;
    bool CanRecordRemotely() const;
    bool CanSplicePanorama() const;

    const PreviewMenuInfo_t m_info;
    /// Made when first offered and kept while the menu lives.
    Vicore::QSplitProcShowModelDlg* m_pSplitDlg = nullptr;
};

} // namespace WindowModule
