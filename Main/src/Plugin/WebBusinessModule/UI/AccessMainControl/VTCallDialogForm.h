#pragma once

class QCheckBox;
class QGridLayout;
class QStackedWidget;
class QWidget;

namespace WYGUI {
class WyButton;
} // namespace WYGUI

namespace WebBusinessModule {

class CPortraLinkageElevatorWidget;
class CVolumeSlider;

/// The form of the door-station call dialog: the video and its call buttons on the left, the resident panel on the
/// right. The dialog sets it up on its central widget.
struct Ui_VTCallDialog
{
    void setupUi(QWidget* pRoot);

    QGridLayout* gridLayout = nullptr;
    // Left: video and call
    QWidget* wgtCentral = nullptr;
    QWidget* wgtPlayWnd = nullptr;
    QWidget* wgtBottom = nullptr;
    QWidget* wgtOpenLock = nullptr;
    WYGUI::WyButton* btnOpenDoor = nullptr;
    QWidget* wgtTool = nullptr;
    QWidget* wgtVideoTool = nullptr;
    WYGUI::WyButton* btnCapture = nullptr;
    WYGUI::WyButton* btnRecord = nullptr;
    QStackedWidget* stackedWidgetVtCall = nullptr;
    QWidget* pageInviteVtCall = nullptr;
    QWidget* wgtInviteVtCall = nullptr;
    WYGUI::WyButton* btnAcceptInvite = nullptr;
    WYGUI::WyButton* btnRejectInvite = nullptr;
    QWidget* pageByeVtCall = nullptr;
    QWidget* wgtByeVtCall = nullptr;
    QWidget* widget = nullptr;
    WYGUI::WyButton* btnBye = nullptr;
    QWidget* wgtSound = nullptr;
    QCheckBox* chkVolum = nullptr;
    CVolumeSlider* sliderVolume = nullptr;
    // Right: the residents
    QWidget* wgtRight = nullptr;
    CPortraLinkageElevatorWidget* m_pPersonInfo = nullptr;
};

} // namespace WebBusinessModule
