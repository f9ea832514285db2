#include "Corvane/LinkBusiness/AlarmLink/Control/DeviceContactDlg.h"

#include "base/Log.h"
#include "sdk/DeviceText.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyLayouts.h"
#include "widgets/WyMessageBox.h"
#include "widgets/WyTabBars.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Corvane {

namespace {

constexpr int DecodeBufferSize = 4096;
constexpr auto NoValue = "--";

QLabel* NewLabel(QWidget* pParent, const char* pszName, const QString& strText = {})
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setObjectName(pszName);
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return pLabel;
}

/// Outside text, shown as it stands, "--" when there is none.
void SetText(QLabel* pLabel, const QString& strText)
{
    const QString strShown = strText.isEmpty() ? QString(NoValue) : strText;
    pLabel->setText(strShown);
    pLabel->setToolTip(strShown);
}

QWidget* NewRow(QWidget* pParent, const char* pszName, int iHeight, const char* pszLayout, QLabel*& pIcon,
                const char* pszIcon, QLabel*& pValue, const char* pszValue)
{
    auto* pRow = new QWidget(pParent);
    pRow->setObjectName(pszName);
    pRow->setFixedHeight(iHeight);
    auto* pLayout = WYGUI::NewLayout<QHBoxLayout>(pszLayout, 4, {}, pRow);
    pIcon = NewLabel(pRow, pszIcon);
    pIcon->setFixedSize(20, 20);
    pValue = NewLabel(pRow, pszValue);
    pValue->setFixedHeight(20);
    pLayout->addWidget(pIcon);
    pLayout->addWidget(pValue);
    return pRow;
}

} // namespace

QString DecodeContactText(const std::string& strEncoded)
{
    std::vector<char> buffer(DecodeBufferSize, '\0');
    if (VantaSDK_DecodeDevicePWD(strEncoded.c_str(), buffer.data(), DecodeBufferSize) != 0)
        KLOG_ERROR("VantaSDK_DecodeDevicePWD failed.");
    buffer.back() = '\0';
    return QString::fromUtf8(buffer.data());
}

// One owner

CContactBasicInfo::CContactBasicInfo(QWidget* parent) : QWidget(parent)
{
    resize(540, 150);
    auto* pLayout = WYGUI::NewLayout<QVBoxLayout>("verticalLayout", 0, {}, this);
    auto* pOwner = new QWidget(this);
    pOwner->setObjectName("wgtOwner");
    pOwner->setFixedSize(540, 132);
    pLayout->addWidget(pOwner);
    auto* pRows = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_2", 8, {12, 12, 12, 12}, pOwner);

    m_pName = NewLabel(pOwner, "labName", NoValue);
    m_pName->setFixedHeight(24);
    m_pName->setProperty("role", "title");
    pRows->addWidget(m_pName);
    pRows->addWidget(NewRow(pOwner, "wgtTel", 20, "horizontalLayout_10", m_pTelIcon, "labTelIcon", m_pTel, "labTel"));
    QWidget* pEmail =
        NewRow(pOwner, "wgtEmail", 24, "horizontalLayout_11", m_pEmailIcon, "labEmailIcon", m_pEmail, "labEmail");
    m_pCopy = new WYGUI::WyGhostButton({}, pEmail);
    m_pCopy->setObjectName("btnCopy");
    m_pCopy->setFixedSize(24, 24);
    m_pCopy->setToolTip(tr("Copy"));
    m_pCopy->SetBackgroundImage(RMX::IconPath("16_input_copy.svg"));
    auto* pEmailLayout = static_cast<QHBoxLayout*>(pEmail->layout());
    pEmailLayout->addWidget(m_pCopy);
    pEmailLayout->addStretch();
    pRows->addWidget(pEmail);
    pRows->addWidget(
        NewRow(pOwner, "wgtRemark", 20, "horizontalLayout_12", m_pRemarkIcon, "labRemarkIcon", m_pRemark, "labRemark"));

    connect(m_pCopy, &QPushButton::clicked, this, &CContactBasicInfo::OnBtnCopyClicked);
    setObjectName("CContactBasicInfo");
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CContactBasicInfo::SetContactBasicInfo(const DeviceFuncLogical::OwnerContactInfo& stuOwner)
{
    m_pEmailIcon->setToolTip(tr("Email Address"));
    m_pRemarkIcon->setToolTip(tr("Remarks"));
    m_pTelIcon->setToolTip(tr("Phone No."));
    SetText(m_pName, QString::fromStdString(stuOwner.strName));
    SetText(m_pEmail, DecodeContactText(stuOwner.strEmail));
    m_pCopy->setVisible(m_pEmail->text() != NoValue);
    SetText(m_pRemark, QString::fromStdString(stuOwner.strRemark));
    SetText(m_pTel, DecodeContactText(stuOwner.strPhone));
}

void CContactBasicInfo::OnBtnCopyClicked()
{
    QClipboard* pClipboard = QApplication::clipboard();
    if (!pClipboard)
        return;
    pClipboard->setText(m_pEmail->text(), QClipboard::Clipboard);
    WYGUI::WyMessageBox::ShowInformation(this, WYGUI::WyMessageBox::Icon_e::Success, tr("Prompt Message"),
                                         tr("Successfully copied."));
}

// One device

CContactInfoWidget::CContactInfoWidget(QWidget* parent)
    : QWidget(parent),
      m_pTabBar(new WYGUI::WyBlockTabBar),
      m_pTabWidget(new WYGUI::WyTabWidget),
      m_pOwner1(new CContactBasicInfo),
      m_pOwner2(new CContactBasicInfo)
{
    resize(542, 336);
    auto* pOuter = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_3", 0, {}, this);
    auto* pRows = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_4", 20, {});
    pOuter->addLayout(pRows);

    m_pTopChannel = NewLabel(this, "lbTopChannel", NoValue);
    m_pTopChannel->setFixedSize(540, 24);
    m_pTopChannel->setProperty("role", "title");
    pRows->addWidget(m_pTopChannel);

    auto* pLocation = new QWidget(this);
    pLocation->setObjectName("wgtLocation");
    pLocation->setFixedSize(540, 48);
    auto* pLocationRows = WYGUI::NewLayout<QVBoxLayout>("verticalLayout", 4, {}, pLocation);
    QLabel* pLocationLabel = NewLabel(pLocation, "lbLocation", tr("Device Address"));
    pLocationLabel->setFixedSize(120, 20);
    pLocationLabel->setToolTip(tr("Device Address"));
    pLocationLabel->setProperty("role", "caption");
    pLocationRows->addWidget(pLocationLabel);
    m_pLocationText = NewLabel(pLocation, "lbLocationText", NoValue);
    m_pLocationText->setFixedHeight(24);
    pLocationRows->addWidget(m_pLocationText);
    pRows->addWidget(pLocation);

    m_pOwnerName = NewLabel(this, "lbOwnerName", tr("Device Owner"));
    m_pOwnerName->setFixedSize(540, 20);
    m_pOwnerName->setToolTip(tr("Device Owner"));
    m_pOwnerName->setProperty("role", "caption");
    pRows->addWidget(m_pOwnerName);

    m_pTabBar->setParent(this);
    m_pTabBar->setObjectName("tabbarBtnGroup");
    m_pTabBar->setFixedHeight(32);
    m_pTabBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pRows->addWidget(m_pTabBar);

    m_pTabWidget->setParent(this);
    m_pTabWidget->setObjectName("tabWidget");
    m_pTabWidget->setFixedSize(540, 132);
    m_pTabWidget->setStyleSheet({});
    const auto addPage = [this](const char* pszPage, const char* pszLayout, const char* pszOwner,
                                CContactBasicInfo* pPanel, const QString& strTitle) {
        auto* pPage = new QWidget;
        pPage->setObjectName(pszPage);
        WYGUI::NewLayout<QVBoxLayout>(pszLayout, 0, {}, pPage)->addWidget(pPanel);
        pPanel->setObjectName(pszOwner);
        pPanel->setFixedSize(540, 132);
        m_pTabWidget->addTab(pPage, strTitle);
    };
    addPage("tabOwner", "verticalLayout_7", "wgtOwner1", m_pOwner1, "Owner1");
    addPage("tabOwner2", "verticalLayout_14", "wgtOwner2", m_pOwner2, "Owner2");
    m_pTabWidget->setCurrentIndex(0);
    m_pTabWidget->tabBar()->hide();
    pRows->addWidget(m_pTabWidget);

    m_pTabBar->AddTab(WYGUI::BlockTabItemInfo{tr("Device Owner") + "1"});
    m_pTabBar->AddTab(WYGUI::BlockTabItemInfo{tr("Device Owner") + "2"});
    m_pTabBar->SetCurrentTabIndex(0);
    connect(m_pTabBar, &WYGUI::WyTabBar::SignalCurrentChanged, this, &CContactInfoWidget::OnTabbarCurrentChanged);

    setObjectName("CContactInfoWidget");
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CContactInfoWidget::SetContactInfo(const DeviceFuncLogical::DeviceContactInfo& stuDevice)
{
    const QString strHeading = QString::fromStdString(stuDevice.strHeading);
    m_pTopChannel->setVisible(!strHeading.isEmpty());
    m_pTopChannel->setText(strHeading);
    m_pTopChannel->setToolTip(strHeading);
    SetText(m_pLocationText, QString::fromStdString(stuDevice.strAddress));

    const std::size_t uOwners = stuDevice.vecOwners.size();
    m_pTabWidget->setVisible(uOwners > 0);
    m_pTabBar->setVisible(uOwners > 1);
    m_pOwnerName->setVisible(uOwners == 1);
    // Each device starts at its first owner, whatever tab an earlier one was left on.
    m_pTabBar->SetCurrentTabIndex(0);
    m_pTabWidget->setCurrentIndex(0);
    if (uOwners > 0)
        m_pOwner1->SetContactBasicInfo(stuDevice.vecOwners[0]);
    if (uOwners > 1)
        m_pOwner2->SetContactBasicInfo(stuDevice.vecOwners[1]);
}

void CContactInfoWidget::OnTabbarCurrentChanged(int iIndex)
{
    m_pTabWidget->setCurrentIndex(iIndex);
}

// The dialog

CDeviceContactDlg::CDeviceContactDlg(QWidget* parent)
    : WyDialog(parent, CloseButton),
      m_pTop(new CContactInfoWidget),
      m_pLine(new QWidget),
      m_pBottom(new CContactInfoWidget)
{
    SetTitle(tr("Device Info"));
    QWidget* pCentral = GetCentralWidget();
    pCentral->resize(600, 712);
    auto* pOuter = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_2", 0, {}, pCentral);
    auto* pRows = WYGUI::NewLayout<QVBoxLayout>("verticalLayout", 20, {32, 20, 32, 20});
    pOuter->addLayout(pRows);
    m_pTop->setObjectName("wgtTop");
    m_pLine->setObjectName("wgtLine");
    m_pLine->setFixedHeight(1);
    m_pBottom->setObjectName("wgtBottom");
    pRows->addWidget(m_pTop);
    pRows->addWidget(m_pLine);
    pRows->addWidget(m_pBottom);
    setObjectName("CDeviceContactDlg");
    RMX::ApplyStyleSheet(this, "Corvane");
}

CDeviceContactDlg::~CDeviceContactDlg() = default;

void CDeviceContactDlg::SetDeviceContactInfo(const std::vector<DeviceFuncLogical::DeviceContactInfo>& vecDevices)
{
    const std::size_t uDevices = vecDevices.size();
    m_pTop->setVisible(uDevices >= 1);
    m_pLine->setVisible(uDevices >= 2);
    m_pBottom->setVisible(uDevices >= 2);
    if (uDevices >= 1)
        m_pTop->SetContactInfo(vecDevices[0]);
    if (uDevices >= 2)
        m_pBottom->SetContactInfo(vecDevices[1]);
    if (layout())
        layout()->update();
    QCoreApplication::processEvents();
    adjustSize();
}

} // namespace Corvane
