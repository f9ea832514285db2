#include "WebBusinessModule/AccessMainControl/VTCallDialogForm.h"

#include "WebBusinessModule/AccessMainControl/CallWidgets.h"
#include "WebBusinessModule/AccessMainControl/PortraLinkageElevatorWidget.h"
#include "widgets/WyButtons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace WebBusinessModule {

namespace {

constexpr int ResidentSideMargin = 24;

QHBoxLayout* Row(QWidget* pOwner, const char* pName, int iSpacing, const QMargins& margins)
{
    auto* pLayout = new QHBoxLayout(pOwner);
    pLayout->setObjectName(pName);
    pLayout->setSpacing(iSpacing);
    pLayout->setContentsMargins(margins);
    return pLayout;
}

QSpacerItem* Expanding(int iWidth)
{
    return new QSpacerItem(iWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QWidget* Widget(QWidget* pParent, const char* pName)
{
    auto* pWidget = new QWidget(pParent);
    pWidget->setObjectName(pName);
    return pWidget;
}

template <class Button>
Button* MakeButton(QWidget* pParent, const char* pName, QSize size)
{
    auto* pButton = new Button(pParent);
    pButton->setObjectName(pName);
    pButton->setFixedSize(size);
    return pButton;
}

} // namespace

void Ui_VTCallDialog::setupUi(QWidget* pRoot)
{
    if (pRoot->objectName().isEmpty())
        pRoot->setObjectName("VTCallDialog");
    pRoot->setMinimumSize(634, 436);
    pRoot->setMaximumSize(1080, 436);
    pRoot->resize(1079, 436);
    pRoot->setWindowTitle("VTCallDialog");

    gridLayout = new QGridLayout(pRoot);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(1, 1, 1, 1);

    wgtCentral = Widget(pRoot, "wgtCentral");
    wgtCentral->setFixedSize(632, 434);
    auto* pColumn = new QVBoxLayout(wgtCentral);
    pColumn->setObjectName("verticalLayout");
    pColumn->setSpacing(0);
    pColumn->setContentsMargins(32, 20, 32, 20);
    wgtPlayWnd = Widget(wgtCentral, "wgtPlayWnd");
    pColumn->addWidget(wgtPlayWnd);

    wgtBottom = Widget(wgtCentral, "wgtBottom");
    wgtBottom->setFixedHeight(60);
    pColumn->addWidget(wgtBottom);
    auto* pBottomRow = Row(wgtBottom, "horizontalLayout_9", 0, {});

    wgtOpenLock = Widget(wgtBottom, "wgtOpenLock");
    auto* pLockRow = Row(wgtOpenLock, "horizontalLayout_8", 0, {12, 0, 0, 0});
    btnOpenDoor = MakeButton<WYGUI::WyGhostButton>(wgtOpenLock, "btnOpenDoor", {32, 32});
    pLockRow->addWidget(btnOpenDoor);
    wgtTool = Widget(wgtOpenLock, "wgtTool");
    wgtTool->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    pLockRow->addWidget(wgtTool);
    auto* pToolRow = Row(wgtTool, "horizontalLayout_10", 0, {});
    wgtVideoTool = Widget(wgtTool, "wgtVideoTool");
    wgtVideoTool->setFixedHeight(50);
    pToolRow->addWidget(wgtVideoTool);
    auto* pVideoToolRow = Row(wgtVideoTool, "horizontalLayout_11", 0, {8, 0, 0, 0});
    btnCapture = MakeButton<WYGUI::WyGhostButton>(wgtVideoTool, "btnCapture", {32, 32});
    btnRecord = MakeButton<WYGUI::WyGhostButton>(wgtVideoTool, "btnRecord", {32, 32});
    btnRecord->setCheckable(true);
    pVideoToolRow->addWidget(btnCapture);
    pVideoToolRow->addWidget(btnRecord);
    pBottomRow->addWidget(wgtOpenLock);

    stackedWidgetVtCall = new QStackedWidget(wgtBottom);
    stackedWidgetVtCall->setObjectName("stackedWidgetVtCall");
    pBottomRow->addWidget(stackedWidgetVtCall);

    pageInviteVtCall = Widget(nullptr, "pageInviteVtCall");
    wgtInviteVtCall = Widget(pageInviteVtCall, "wgtInviteVtCall");
    Row(pageInviteVtCall, "horizontalLayout_3", 0, {0, 0, 12, 0})->addWidget(wgtInviteVtCall);
    auto* pInviteRow = Row(wgtInviteVtCall, "horizontalLayout_6", -1, {});
    pInviteRow->addItem(Expanding(40));
    btnAcceptInvite = MakeButton<WYGUI::WyPushButton>(wgtInviteVtCall, "btnAcceptInvite", {80, 32});
    btnRejectInvite = MakeButton<WYGUI::WyErrorButton>(wgtInviteVtCall, "btnRejectInvite", {80, 30});
    pInviteRow->addWidget(btnAcceptInvite);
    pInviteRow->addWidget(btnRejectInvite);
    pInviteRow->addItem(Expanding(100));
    stackedWidgetVtCall->addWidget(pageInviteVtCall);

    pageByeVtCall = Widget(nullptr, "pageByeVtCall");
    wgtByeVtCall = Widget(pageByeVtCall, "wgtByeVtCall");
    Row(pageByeVtCall, "horizontalLayout_4", 0, {})->addWidget(wgtByeVtCall);
    auto* pByeRow = Row(wgtByeVtCall, "horizontalLayout_5", 0, {});
    widget = Widget(wgtByeVtCall, "widget");
    auto* pHangUpRow = Row(widget, "horizontalLayout", -1, {});
    pHangUpRow->addItem(Expanding(40));
    btnBye = MakeButton<WYGUI::WyErrorButton>(widget, "btnBye", {80, 32});
    pHangUpRow->addWidget(btnBye);
    pHangUpRow->addItem(Expanding(40));
    pByeRow->addWidget(widget);
    wgtSound = Widget(wgtByeVtCall, "wgtSound");
    wgtSound->setFixedWidth(152);
    auto* pSoundRow = Row(wgtSound, "horizontalLayout_2", 0, {});
    chkVolum = new QCheckBox(wgtSound);
    chkVolum->setObjectName("chkVolum");
    chkVolum->setFixedSize(20, 20);
    sliderVolume = new CVolumeSlider(wgtSound);
    sliderVolume->setObjectName("sliderVolume");
    sliderVolume->setOrientation(Qt::Horizontal);
    sliderVolume->setFixedWidth(120);
    pSoundRow->addWidget(chkVolum);
    pSoundRow->addWidget(sliderVolume);
    pByeRow->addWidget(wgtSound);
    stackedWidgetVtCall->addWidget(pageByeVtCall);
    stackedWidgetVtCall->setCurrentIndex(1);

    wgtRight = Widget(pRoot, "wgtRight");
    wgtRight->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    wgtRight->setMinimumWidth(422);
    auto* pRightColumn = new QVBoxLayout(wgtRight);
    pRightColumn->setObjectName("verticalLayout_2");
    pRightColumn->setSpacing(0);
    // The resident panel keeps its own right margin; this left one holds it off the divider and fills the
    // side's 446 px, so the panel's 422 px stand between two margins instead of on the line.
    pRightColumn->setContentsMargins(ResidentSideMargin, 0, 0, 0);
    m_pPersonInfo = new CPortraLinkageElevatorWidget(wgtRight);
    m_pPersonInfo->setObjectName("m_pPersonInfo");
    m_pPersonInfo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    pRightColumn->addWidget(m_pPersonInfo);

    gridLayout->addWidget(wgtCentral, 0, 0);
    gridLayout->addWidget(wgtRight, 0, 1);
}

} // namespace WebBusinessModule
