#include "Corvane/LinkBusiness/AccessControl/ACSMessagePopupForm.h"

#include "Corvane/LinkBusiness/AccessControl/RemoteLinkVideoWnd.h"
#include "widgets/WyButtons.h"
#include "widgets/WyLayouts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Corvane {

namespace {

constexpr int ValueWidth = 180;

QString DesignText(const char* pszText)
{
    return QCoreApplication::translate("CACSMessagePopupWnd", pszText);
}

QLabel* NewLabel(QWidget* pParent, const char* pszName, const QSize& size, const QString& strText = {})
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setObjectName(pszName);
    pLabel->setFixedSize(size);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Doors and persons are named by devices and their users.
    pLabel->setTextFormat(Qt::PlainText);
    return pLabel;
}

QWidget* NewWidget(QWidget* pParent, const char* pszName)
{
    auto* pWidget = new QWidget(pParent);
    pWidget->setObjectName(pszName);
    return pWidget;
}

/// An icon label and a value label in one row.
QLabel* AddValueRow(QVBoxLayout* pRows, QWidget* pParent, const char* pszLayout, int iSpacing, const char* pszIcon,
                    const char* pszValue)
{
    auto* pRow = WYGUI::NewLayout<QHBoxLayout>(pszLayout, iSpacing, {});
    pRow->addWidget(NewLabel(pParent, pszIcon, {20, 20}));
    QLabel* pValue = NewLabel(pParent, pszValue, {ValueWidth, 20}, "--");
    pRow->addWidget(pValue);
    pRows->addLayout(pRow);
    return pValue;
}

QLabel* NewPicture(QWidget* pFrame, const char* pszFrameLayout, const char* pszLabel)
{
    pFrame->setFixedSize(110, 132);
    auto* pLabel = new QLabel(pFrame);
    pLabel->setObjectName(pszLabel);
    pLabel->setMinimumSize(109, 109);
    pLabel->setMaximumSize(109, 131);
    WYGUI::NewLayout<QHBoxLayout>(pszFrameLayout, 0, {1, 1, 1, 1}, pFrame)->addWidget(pLabel);
    return pLabel;
}

} // namespace

void CACSMessagePopupWnd::BuildForm()
{
    Form_t& form = *m_pForm;
    QWidget* pCentral = GetCentralWidget();
    if (pCentral->objectName().isEmpty())
        pCentral->setObjectName("CACSMessagePopupWnd");
    pCentral->setWindowTitle("CACSMessagePopupWnd");
    pCentral->resize(877, 554);
    auto* pMain = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_4", 0, {}, pCentral);

    QWidget* pRoot = NewWidget(pCentral, "wgtRemoteRoot");
    auto* pRootRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_3", 24, {32, 22, 32, 20}, pRoot);
    form.pPlayWnd = new CRemoteLinkVideoWnd(pRoot);
    form.pPlayWnd->setObjectName("wgtPlayWnd");
    pRootRow->addWidget(form.pPlayWnd);
    QWidget* pLeft = NewWidget(pRoot, "widgetLeft");
    pLeft->setFixedWidth(270);
    pRootRow->addWidget(pLeft);
    auto* pLeftColumn = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_3", 0, {}, pLeft);

    // Door and time
    QWidget* pTop = NewWidget(pLeft, "wgtRightTop");
    auto* pTopRows = WYGUI::NewLayout<QVBoxLayout>("verticalLayout", 8, {0, 0, 0, 20}, pTop);
    auto* pDoorRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_4", 4, {});
    pDoorRow->addWidget(NewLabel(pTop, "labPointIcon", {20, 20}));
    pDoorRow->addWidget(form.pLblDoor = NewLabel(pTop, "lblDoor", {ValueWidth, 20}, "--"));
    pDoorRow->addStretch();
    pTopRows->addLayout(pDoorRow);
    auto* pTimeRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_5", 4, {});
    QLabel* pTimeIcon = NewLabel(pTop, "labTime", {20, 20});
    pTimeIcon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pTimeRow->addWidget(pTimeIcon);
    pTimeRow->addWidget(form.pLblTime = NewLabel(pTop, "lblTime", {200, 20}, "--"));
    pTimeRow->addStretch();
    pTopRows->addLayout(pTimeRow);
    pLeftColumn->addWidget(pTop);

    // Pictures and person
    QWidget* pDetails = NewWidget(pLeft, "widget_2");
    pDetails->setMinimumSize(0, 0);
    auto* pDetailRows = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_2", 0, {0, 20, 0, 12}, pDetails);
    auto* pPictures = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_20", 12, {0, 0, 12, 0});
    QWidget* pFace = NewWidget(pDetails, "wgtFace");
    form.pLbFace = NewPicture(pFace, "horizontalLayout_7", "lbFace");
    pPictures->addWidget(pFace);
    form.pWgtCapture = NewWidget(pDetails, "wgtCapture");
    form.pPicCapture = NewPicture(form.pWgtCapture, "horizontalLayout_9", "picCapture");
    pPictures->addWidget(form.pWgtCapture);
    pPictures->addStretch();
    pDetailRows->addLayout(pPictures);

    QWidget* pPerson = NewWidget(pDetails, "wgtPersonInfo");
    auto* pPersonRows = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_5", 8, {0, 12, 0, 0}, pPerson);
    QWidget* pName = NewWidget(pPerson, "wgtName");
    pName->setFixedHeight(24);
    auto* pNameRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_6", 0, {}, pName);
    pNameRow->addWidget(form.pLblName = NewLabel(pName, "lblName", {ValueWidth, 24}, "Unknow"));
    form.pLblName->setProperty("role", "title");
    pNameRow->addStretch();
    pPersonRows->addWidget(pName);
    QWidget* pValues = NewWidget(pPerson, "widget");
    auto* pValuesRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_14", 0, {}, pValues);
    auto* pRows = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_7", 6, {});
    form.pLblStuffID = AddValueRow(pRows, pValues, "horizontalLayout_15", 4, "labIDIcon", "lblStuffID");
    form.pLblDepartment = AddValueRow(pRows, pValues, "horizontalLayout_16", 4, "labPersonOrgIcon", "lblDepartment");
    form.pLblCardNo = AddValueRow(pRows, pValues, "horizontalLayout_17", 6, "labCardNoIcon", "lblCardNo");
    form.pLblTel = AddValueRow(pRows, pValues, "horizontalLayout_18", 6, "labTelIcon", "lblTel");
    form.pLblCertificateNo = AddValueRow(pRows, pValues, "horizontalLayout_19", 6, "labIDNoIcon", "lblCertificateNo");
    pValuesRow->addLayout(pRows);
    pValuesRow->addStretch();
    pPersonRows->addWidget(pValues);
    pDetailRows->addWidget(pPerson);
    pLeftColumn->addWidget(pDetails);
    pLeftColumn->addStretch();
    pMain->addWidget(pRoot);

    // Stepping and answering
    QWidget* pBottom = NewWidget(pCentral, "widgetBottom");
    pBottom->setFixedHeight(56);
    auto* pBottomRow = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_8", 12, {12, 0, 0, 0}, pBottom);
    form.pBtnPre = new WYGUI::WySubPushButton({}, pBottom);
    form.pBtnPre->setObjectName("m_pBtnPre");
    form.pBtnPre->setFixedSize(40, 32);
    form.pBtnPre->setToolTip(DesignText(QT_TRANSLATE_NOOP("CACSMessagePopupWnd", "Previous")));
    pBottomRow->addWidget(form.pBtnPre);
    QWidget* pNextFrame = NewWidget(pBottom, "widget_3");
    pNextFrame->setFixedSize(48, 56);
    form.pBtnNext = new WYGUI::WySubPushButton({}, pNextFrame);
    form.pBtnNext->setObjectName("m_pBtnNext");
    form.pBtnNext->setFixedSize(40, 32);
    form.pBtnNext->move(0, 12);
    form.pBtnNext->setToolTip(DesignText(QT_TRANSLATE_NOOP("CACSMessagePopupWnd", "Next")));
    form.pLblRemoteNum = new QLabel("99", pNextFrame);
    form.pLblRemoteNum->setObjectName("lblRemoteNum");
    form.pLblRemoteNum->setFixedSize(16, 16);
    form.pLblRemoteNum->move(30, 6);
    form.pLblRemoteNum->setAlignment(Qt::AlignCenter);
    pBottomRow->addWidget(pNextFrame);
    pBottomRow->addStretch();
    form.pWidgetBtn = NewWidget(pBottom, "widgetBtn");
    form.pWidgetBtn->setFixedHeight(56);
    auto* pAnswers = WYGUI::NewLayout<QHBoxLayout>("horizontalLayout_2", 10, {0, 0, 10, 0}, form.pWidgetBtn);
    form.pBtnOpenDoor =
        new WYGUI::WyPushButton(DesignText(QT_TRANSLATE_NOOP("CACSMessagePopupWnd", "Open")), form.pWidgetBtn);
    form.pBtnOpenDoor->setObjectName("m_pBtnOpenDoor");
    form.pBtnOpenDoor->setFixedSize(80, 32);
    pAnswers->addWidget(form.pBtnOpenDoor);
    form.pBtnIgnore =
        new WYGUI::WyPushButton(DesignText(QT_TRANSLATE_NOOP("CACSMessagePopupWnd", "Ignore")), form.pWidgetBtn);
    form.pBtnIgnore->setObjectName("m_pBtnIgnore");
    form.pBtnIgnore->setFixedSize(80, 32);
    pAnswers->addWidget(form.pBtnIgnore);
    pBottomRow->addWidget(form.pWidgetBtn);
    pMain->addWidget(pBottom);
}

} // namespace Corvane
