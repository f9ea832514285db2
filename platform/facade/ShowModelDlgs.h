#pragma once

#include "api/video/Fisheye.h"
#include "api/video/VideoRecords.h"
#include "widgets/WyMenu.h"

namespace Vicore {

/// A sub-menu of the layouts that a fisheye picture can have, each with a sketch of its panes. It lists nothing
/// until it is told how the camera is mounted.
class QFishEyeShowModelDlg : public WYGUI::WyMenu
{
    Q_OBJECT

public:
    explicit QFishEyeShowModelDlg(QWidget* pParent);

    /// A Common::FISH_MOUNT_MODE: a camera on a wall sees only one half of the room.
    void SetShowModel(int iMountMode);
    /// Leaves only the layouts of one pane.
    void SetShowSingleModel(bool bSingleModel);
    /// Marks the layout (a Common::FISH_SHOWMODES_BASE) as the current one, or no longer. The view mode is the
    /// one that a choice of it reports.
    void SetItemCheckState(int iModel, int iViewMode, bool bChecked);

signals:
    void sgnModelChanged(Common::FISH_SHOWMODES_BASE eModel, Common::FISH_VIEW_MODE eViewModel);
    /// After a choice: the menu that holds this one may close.
    void sgnFishEyeDlgHide();

private:
    void Rebuild();

    Common::FISH_MOUNT_MODE m_eMount = Common::FISH_MOUNT_MODE::None;
    bool m_bSingleModel = false;
    int m_iChecked = -1;
    Common::FISH_VIEW_MODE m_eViewMode = Common::FISH_VIEW_MODE::Default;
};

/// A sub-menu of the ways to show enlarged details beside a picture, each with a sketch of its panes.
class QSplitProcShowModelDlg : public WYGUI::WyMenu
{
    Q_OBJECT

public:
    explicit QSplitProcShowModelDlg(QWidget* pParent);

    /// Marks the mode (a VideoLogical::SplitMode_e) as the current one, or no longer.
    void SetItemCheckState(int iModel, bool bChecked);

signals:
    /// A VideoLogical::SplitMode_e.
    void sgnSplitModelChanged(int iModel);
    /// After a choice: the menu that holds this one may close.
    void sgnSplitProDlgHide();

private:
    void Rebuild();

    int m_iChecked = -1;
};

} // namespace Vicore
