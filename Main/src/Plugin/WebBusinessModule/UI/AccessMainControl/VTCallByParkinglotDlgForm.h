/*
 * Declares the bundle of widget pointers through which a dialog reaches its form. setupUi creates
 * the widgets under a given root and sets the pointers, and retranslateUi writes the fixed texts
 * through them, so setupUi has to come first. The struct owns nothing: the widgets belong to Qt's
 * parent tree and the pointers are valid only as long as that tree lives.
 */
#pragma once

class QCheckBox;
class QLabel;
class QStackedWidget;
class QWidget;

namespace WYGUI {
// Declared, not included, as the form only holds pointers. Code that calls a method of these
// widgets has to include their headers.
class WyButton;
class WyLineEdit;
class WyRadioButton;
class WySwitchButton;
} // namespace WYGUI

namespace WebBusinessModule {

class CVolumeSlider;

/// The form of the parking-lot call dialog: the door station's video and call buttons on the left, the entrance
/// pane on the right.
struct Ui_VTCallByParkinglotDlg
{
    // pRoot becomes the parent of the whole tree and must not have a layout yet.
    void setupUi(QWidget* pRoot);
    // Can be repeated when the language changes.
    void retranslateUi();

    // Left: video and call
    QWidget* wgtRootVTCall;
    QWidget* wgtLeft;
    QLabel* lbTitle;
    // The base class is enough here, whatever button class setupUi creates.
    WYGUI::WyButton* btnPortra;
    WYGUI::WyButton* btnTrafo;
    QStackedWidget* stackedWidgetVideo;
    QWidget* wgtPlayPortra;
    QWidget* wgtPlayTrafo;
    // Page 0 is pageInvite, page 1 pageTalk.
    QStackedWidget* stackedWidgetPortraBottom;
    QWidget* pageInvite;
    WYGUI::WyButton* btnAccept;
    WYGUI::WyButton* btnReject;
    QWidget* pageTalk;
    QWidget* wgtCapt;
    WYGUI::WyButton* btnCapture;
    WYGUI::WyButton* btnRecord;
    WYGUI::WyButton* btnBye;
    QWidget* wgtSound;
    QCheckBox* chkVolum;
    CVolumeSlider* sliderVolume;

    // Right: the entrance pane
    QWidget* wgtRight;
    // Pages in order: pageRecordEmpty, pageRecordEntry, pageRecordExit.
    QStackedWidget* stackedWidgetEntrance;
    // Manual opening
    QWidget* pageRecordEmpty;
    QLabel* lbModeSelect;
    WYGUI::WyRadioButton* radioDirect;
    WYGUI::WyRadioButton* radioCapture;
    QWidget* widgetSpace;
    QLabel* lbSpace;
    WYGUI::WySwitchButton* btnSpace;
    QWidget* widgetPlatNo;
    QLabel* label;
    WYGUI::WyLineEdit* lineEditPlatNo;
    WYGUI::WyButton* btnOpenGateEmpty;
    WYGUI::WyButton* btnIgnoreEmpty;
    // Entry record
    QWidget* pageRecordEntry;
    QLabel* lbEnterIcon;
    QLabel* lbEnterText;
    QWidget* wgtEntryTop;
    QLabel* lbEntry;
    QLabel* lbSiteIconEntry;
    QLabel* lbSiteTextEntry;
    QLabel* lbTimeIconEntry;
    QLabel* lbTimeTextEntry;
    QLabel* lbAuthorityEntry;
    QLabel* lbCarEntry;
    WYGUI::WyButton* btnEditEntry;
    // Shares a row with lbCarEntry and btnEditEntry; setupUi hides neither side.
    WYGUI::WyLineEdit* lineEditCarEntry;
    WYGUI::WyButton* btnOKEntry;
    WYGUI::WyButton* btnCancelEntry;
    QLabel* lbVehicleGroup;
    QLabel* lbVehicleGroupText;
    QLabel* lbFuzzyMatch;
    QLabel* lbFuzzyMatchText;
    QLabel* lbOwnerTitleEntry;
    QLabel* lbOwnerEntry;
    WYGUI::WyButton* btnOpenGateEntry;
    WYGUI::WyButton* btnIgnoreEntry;
    // Exit record
    QWidget* pageRecordExit;
    QWidget* widget_13;
    QLabel* lbExitIcon;
    QLabel* lbExitText;
    QWidget* wgtLeftPic;
    QLabel* lbExitLeft;
    QWidget* widget_24;
    QLabel* lbLastIcon;
    QLabel* lbLastText;
    QLabel* lbExitRight;
    QLabel* lbSiteIconExit;
    QLabel* lbSiteTextExit;
    QLabel* lbTimeIconExit;
    QLabel* lbTimeTextExit;
    // Holds the four labels below as one group.
    QWidget* wgtRightDown;
    QLabel* IconSite;
    QLabel* lbSiteTextLast;
    QLabel* IconTime;
    QLabel* lbTimeLast;
    QLabel* lbAuthorityExit;
    QLabel* lbCarExit;
    WYGUI::WyButton* btnEditExit;
    WYGUI::WyLineEdit* lineEditCarExit;
    WYGUI::WyButton* btnOKExit;
    WYGUI::WyButton* btnCancelExit;
    QLabel* lbVehicleExitGroup;
    QLabel* lbVehicleExitGroupText;
    QLabel* lbFuzzyExitMatch;
    QLabel* lbFuzzyExitMatchText;
    QLabel* lbOwnerTitleExit;
    QLabel* lbOwnerExit;
    QWidget* widget_20;
    QLabel* lbDurationTitle;
    QLabel* lbDuration;
    WYGUI::WyButton* btnOpenGateExit;
    WYGUI::WyButton* btnIgnoreExit;
};

} // namespace WebBusinessModule
