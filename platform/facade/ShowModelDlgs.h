#pragma once

#include "api/video/Fisheye.h"
#include "api/video/VideoRecords.h"
#include "widgets/WyMenu.h"

namespace Vicore {

/// A sub-menu of the layouts that a fisheye picture can have, each with a sketch of its panes.
class QFishEyeShowModelDlg : public WYGUI::WyMenu
{
    Q_OBJECT

public:
    /// `bSingleModel` leaves only the layouts of one pane.
    QFishEyeShowModelDlg(Common::FISH_MOUNT_MODE eMount, Common::FISH_SHOWMODES_BASE eCurrent, bool bSingleModel,
                         QWidget* pParent);

signals:
    void sgnModelChanged(Common::FISH_SHOWMODES_BASE eModel, Common::FISH_VIEW_MODE eViewModel);
    /// After a choice: the menu that holds this one may close.
    void sgnFishEyeDlgHide();
};

/// A sub-menu of the ways to show enlarged details beside a picture, each with a sketch of its panes.
class QSplitProcShowModelDlg : public WYGUI::WyMenu
{
    Q_OBJECT

public:
    QSplitProcShowModelDlg(VideoLogical::SplitMode_e eCurrent, QWidget* pParent);

signals:
    /// A VideoLogical::SplitMode_e.
    void sgnSplitModelChanged(int iModel);
    /// After a choice: the menu that holds this one may close.
    void sgnSplitProDlgHide();
};

} // namespace Vicore
