#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkLayout.h"

#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoWndDlg.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmLinkCtrlWidget.h"
#include "MonitorUI/UI/EventInfoView/EventInfoCaptureWnd.h"
#include "MonitorUI/UI/EventInfoView/EventInfoDetailWnd.h"
#include "MonitorUI/UI/EventInfoView/Map/AlarmMap.h"
#include "widgets/WyButtons.h"
#include "widgets/WyLayouts.h"
#include "widgets/WyPageCtrl.h"
#include "widgets/WyTabBars.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Corvane {

namespace {

constexpr int Unbounded = QWIDGETSIZE_MAX;

template <class Widget>
Widget* MakeWidget(QWidget* pParent, const char* szName)
{
    auto* pWidget = new Widget(pParent);
    pWidget->setObjectName(szName);
    return pWidget;
}

void FixSize(QWidget* pWidget, int iWidth, int iHeight)
{
    pWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pWidget->setFixedSize(iWidth, iHeight);
}

} // namespace

void Ui_QAlarmLinkVideoContent::setupUi(QWidget* pRoot)
{
    if (pRoot->objectName().isEmpty())
        pRoot->setObjectName("QAlarmLinkVideoContent");
    pRoot->resize(840, 527);

    verticalLayout_9 = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_9", 0, {}, pRoot);
    horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName("horizontalLayout_2");
    horizontalLayout_2->setSpacing(10);
    horizontalLayout_2->setContentsMargins(32, 20, 32, 0);

    wgtDetailEx = MakeWidget<QWidget>(pRoot, "wgtDetailEx");
    verticalLayout_2 = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_2", 0, {}, wgtDetailEx);
    wgtDetail = MakeWidget<MonitorUI::CEventInfoDetailWnd>(wgtDetailEx, "wgtDetail");
    wgtDetail->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    wgtDetail->setMinimumSize(310, 0);
    wgtDetail->setMaximumSize(Unbounded, Unbounded);
    verticalLayout_2->addWidget(wgtDetail);
    verticalLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout_2->addWidget(wgtDetailEx);

    wgtAlarmInfo = MakeWidget<QWidget>(pRoot, "wgtAlarmInfo");
    verticalLayout = WYGUI::NewLayout<QVBoxLayout>("verticalLayout", 20, {0, 0, 0, 20}, wgtAlarmInfo);
    wgtTabbar = MakeWidget<WYGUI::WyBlockTabBar>(wgtAlarmInfo, "wgtTabbar");
    wgtTabbar->setMinimumSize(0, 32);
    wgtTabbar->setMaximumSize(Unbounded, 32);
    verticalLayout->addWidget(wgtTabbar);

    stackedWidget = MakeWidget<QStackedWidget>(wgtAlarmInfo, "stackedWidget");
    m_pAlarmLinkVideoWndDlg = new QAlarmLinkVideoWndDlg;
    m_pAlarmLinkVideoWndDlg->setObjectName("m_pAlarmLinkVideoWndDlg");
    stackedWidget->addWidget(m_pAlarmLinkVideoWndDlg);
    m_pCaptureWnd = new MonitorUI::CEventInfoCaptureWnd;
    m_pCaptureWnd->setObjectName("m_pCaptureWnd");
    stackedWidget->addWidget(m_pCaptureWnd);

    wgtMap = new QWidget;
    wgtMap->setObjectName("wgtMap");
    wgtMap->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    verticalLayout_8 = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_8", 18, {}, wgtMap);
    wgtPage = MakeWidget<QWidget>(wgtMap, "wgtPage");
    wgtPage->setFixedHeight(32);
    horizontalLayout_3 = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_3", 0, {}, wgtPage);
    horizontalLayout_3->addItem(new QSpacerItem(313, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    wgtPageCtrl = MakeWidget<WYGUI::WyPageCtrl>(wgtPage, "wgtPageCtrl");
    wgtPageCtrl->setFixedSize(129, 32);
    horizontalLayout_3->addWidget(wgtPageCtrl);
    horizontalLayout_3->addItem(new QSpacerItem(312, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_8->addWidget(wgtPage);
    stackedWgt = MakeWidget<QStackedWidget>(wgtMap, "stackedWgt");
    for (MonitorUI::CAlarmMap** ppMap : {&pageMapA, &pageMapB}) {
        *ppMap = new MonitorUI::CAlarmMap;
        (*ppMap)->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        (*ppMap)->setMinimumSize(0, 0);
        (*ppMap)->setMaximumSize(Unbounded, Unbounded);
        stackedWgt->addWidget(*ppMap);
    }
    pageMapA->setObjectName("pageMapA");
    pageMapB->setObjectName("pageMapB");
    verticalLayout_8->addWidget(stackedWgt);
    stackedWidget->addWidget(wgtMap);

    wgtLinkControl = new CAlarmLinkCtrlWidget;
    wgtLinkControl->setObjectName("wgtLinkControl");
    stackedWidget->addWidget(wgtLinkControl);
    verticalLayout->addWidget(stackedWidget);
    horizontalLayout_2->addWidget(wgtAlarmInfo);
    verticalLayout_9->addLayout(horizontalLayout_2);

    wgtBottombar = MakeWidget<QWidget>(pRoot, "wgtBottombar");
    wgtBottombar->setFixedHeight(56);
    horizontalLayout = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout", 12, {12, 12, 12, 12}, wgtBottombar);
    for (WYGUI::WyCheckBox** ppBox : {&m_ckbNoPopUp, &m_ckbRefresh}) {
        *ppBox = new WYGUI::WyCheckBox(wgtBottombar);
        (*ppBox)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        (*ppBox)->setFixedHeight(20);
        horizontalLayout->addWidget(*ppBox);
    }
    m_ckbNoPopUp->setObjectName("m_ckbNoPopUp");
    m_ckbRefresh->setObjectName("m_ckbRefresh");
    horizontalLayout->addItem(new QSpacerItem(261, 29, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnShowList = MakeWidget<WYGUI::WyTextPushButton>(wgtBottombar, "btnShowList");
    btnShowList->setFixedHeight(20);
    horizontalLayout->addWidget(btnShowList);
    btnLastAlarm = MakeWidget<WYGUI::WyPushButton>(wgtBottombar, "btnLastAlarm");
    btnNextAlarm = MakeWidget<WYGUI::WyPushButton>(wgtBottombar, "btnNextAlarm");
    for (WYGUI::WyPushButton* pButton : {btnLastAlarm, btnNextAlarm}) {
        FixSize(pButton, 40, 32);
        pButton->setFlat(false);
        horizontalLayout->addWidget(pButton);
    }
    btnTalk = MakeWidget<WYGUI::WyPushButton>(wgtBottombar, "btnTalk");
    FixSize(btnTalk, 100, 32);
    horizontalLayout->addWidget(btnTalk);
    m_pAlarmManageBtn = MakeWidget<WYGUI::WyPushButton>(wgtBottombar, "m_pAlarmManageBtn");
    m_pAlarmManageBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pAlarmManageBtn->setMinimumSize(107, 32);
    m_pAlarmManageBtn->setMaximumSize(Unbounded, 32);
    m_pAlarmManageBtn->setFlat(false);
    horizontalLayout->addWidget(m_pAlarmManageBtn);
    verticalLayout_9->addWidget(wgtBottombar);

    retranslateUi(pRoot);
    stackedWidget->setCurrentIndex(Page_Snapshot);
}

void Ui_QAlarmLinkVideoContent::retranslateUi(QWidget* pRoot)
{
    pRoot->setWindowTitle("QAlarmLinkVideoContent");
    const auto both = [](QAbstractButton* pButton, const QString& strText) {
        pButton->setText(strText);
        pButton->setToolTip(strText);
    };
    both(m_ckbNoPopUp, QCoreApplication::translate("QAlarmLinkVideoContent", "Do not show this pop-up again"));
    both(m_ckbRefresh, QCoreApplication::translate("QAlarmLinkVideoContent", "Pause Refresh"));
    both(btnShowList, QCoreApplication::translate("QAlarmLinkVideoContent", "Show List"));
    btnLastAlarm->setText({});
    btnLastAlarm->setToolTip(QCoreApplication::translate("QAlarmLinkVideoContent", "Previous"));
    btnNextAlarm->setText({});
    btnNextAlarm->setToolTip(QCoreApplication::translate("QAlarmLinkVideoContent", "Next"));
    btnTalk->setText(QCoreApplication::translate("QAlarmLinkVideoContent", "Enable Talk"));
    btnTalk->setToolTip(QCoreApplication::translate("QAlarmLinkVideoContent", "Enable Talk"));
    both(m_pAlarmManageBtn, QCoreApplication::translate("QAlarmLinkVideoContent", "Management"));
}

} // namespace Corvane
