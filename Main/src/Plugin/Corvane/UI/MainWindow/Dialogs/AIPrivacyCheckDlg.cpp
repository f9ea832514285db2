#include "Corvane/MainWindow/Dialogs/AIPrivacyCheckDlg.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "api/ResultCode.h"
#include "facade/gatekit/ServerRequests.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>

namespace Corvane {

using namespace FormParts;

CAIPrivacyCheckDlg::CAIPrivacyCheckDlg(QWidget* parent) : WyCustomDialog(OkCancel, parent)
{
    QWidget* pRoot = GetCentralWidget();
    auto* verticalLayout_2 = new QVBoxLayout(pRoot);
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setSpacing(20);
    verticalLayout_2->setContentsMargins(32, 20, 32, 20);

    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(8);
    horizontalLayout->addWidget(Create<QLabel>(pRoot, "lbIcon", {36, 36}));
    auto* pQuestion = Create<QLabel>(pRoot, "lbNotify", {0, 20});
    pQuestion->setText(tr("Please choose whether to enable Store Face Snapshot Records."));
    horizontalLayout->addWidget(pQuestion);
    horizontalLayout->addStretch();
    verticalLayout_2->addLayout(horizontalLayout);

    QWidget* wgtContent = Create(pRoot, "wgtContent");
    wgtContent->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* verticalLayout = new QVBoxLayout(wgtContent);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(4);
    verticalLayout->setContentsMargins(44, 0, 0, 0);
    m_pSave = Create<WYGUI::WyCheckBox>(wgtContent, "cbSave");
    m_pSave->setText(tr("Store Face Snapshot Records"));
    verticalLayout->addWidget(m_pSave);
    QLabel* pTerms = CreateText(wgtContent, "lbContent", "caption");
    pTerms->setText(
        tr("After it is enabled, the face snapshot records will be saved. Use this function ethically and securely in "
           "accordance with applicable laws. It is strictly prohibited to use it for any form of mass surveillance, "
           "human behavior distortion, discrimination, harm, detrimental or unfavourable treatment, or violation of "
           "the legal rights of relevant subjects. You’re fully liable for improper use. Do Not carry out secondary "
           "development on the existing product, the resulting functions shall have no connection with this product. "
           "Do not use this product in any situation that violates applicable laws. You shall be fully responsible "
           "for any consequences arising from the improper use of this product. To avoid unnecessary legal disputes, "
           "please operate with caution and strictly abide by relevant laws and regulations."));
    verticalLayout->addWidget(pTerms);
    verticalLayout_2->addWidget(wgtContent);

    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &CAIPrivacyCheckDlg::OnBtnOKClicked);
    connect(this, &WyCustomDialog::SignalCancelButtonClicked, this, &CAIPrivacyCheckDlg::OnBtnCancelClicked);
    setFixedWidth(684);
    SetTitle(tr("Privacy Policy"));
    setObjectName("CAIPrivacyCheckDlg");
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CAIPrivacyCheckDlg::OnBtnOKClicked()
{
    using namespace Gatekit;
    const QPointer<CAIPrivacyCheckDlg> self(this);
    const int iResult =
        CGatekit::GetInstance().ExecuteFuncs(CTesselModule::PacketUpdateAIPrivacyConfig(
                                                 m_pSave->isChecked() ? AIPrivacy_e::Allowed : AIPrivacy_e::Forbidden),
                                             {}, tr("Failed to update the privacy policy configuration"),
                                             parentWidget());
    if (self && iResult == ResultCode::Success)
        accept();
}

void CAIPrivacyCheckDlg::OnBtnCancelClicked()
{
    reject();
}

} // namespace Corvane
