#pragma once

class QHBoxLayout;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

namespace MonitorUI {
class CAlarmMap;
class CEventInfoCaptureWnd;
class CEventInfoDetailWnd;
} // namespace MonitorUI
namespace WYGUI {
class WyBlockTabBar;
class WyCheckBox;
class WyPageCtrl;
class WyPushButton;
class WyTextPushButton;
} // namespace WYGUI

namespace Corvane {

class CAlarmLinkCtrlWidget;
class QAlarmLinkVideoWndDlg;

/// The widgets of the alarm-linkage pop-up, addressed by their object names. Their parents own them.
struct Ui_QAlarmLinkVideoContent
{
    QVBoxLayout* verticalLayout_9 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QWidget* wgtDetailEx = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    MonitorUI::CEventInfoDetailWnd* wgtDetail = nullptr;
    QWidget* wgtAlarmInfo = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    WYGUI::WyBlockTabBar* wgtTabbar = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QAlarmLinkVideoWndDlg* m_pAlarmLinkVideoWndDlg = nullptr;
    MonitorUI::CEventInfoCaptureWnd* m_pCaptureWnd = nullptr;
    QWidget* wgtMap = nullptr;
    QVBoxLayout* verticalLayout_8 = nullptr;
    QWidget* wgtPage = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    WYGUI::WyPageCtrl* wgtPageCtrl = nullptr;
    QStackedWidget* stackedWgt = nullptr;
    MonitorUI::CAlarmMap* pageMapA = nullptr;
    MonitorUI::CAlarmMap* pageMapB = nullptr;
    CAlarmLinkCtrlWidget* wgtLinkControl = nullptr;
    QWidget* wgtBottombar = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    WYGUI::WyCheckBox* m_ckbNoPopUp = nullptr;
    WYGUI::WyCheckBox* m_ckbRefresh = nullptr;
    WYGUI::WyTextPushButton* btnShowList = nullptr;
    WYGUI::WyPushButton* btnLastAlarm = nullptr;
    WYGUI::WyPushButton* btnNextAlarm = nullptr;
    WYGUI::WyPushButton* btnTalk = nullptr;
    WYGUI::WyPushButton* m_pAlarmManageBtn = nullptr;

    void setupUi(QWidget* pRoot);
    void retranslateUi(QWidget* pRoot);
};

/// The pages of "stackedWidget", in the order of the tabs of "wgtTabbar".
enum AlarmLinkPage_e : int { Page_Video = 0, Page_Snapshot = 1, Page_Map = 2, Page_LinkControl = 3 };

} // namespace Corvane
