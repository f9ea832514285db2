#include "Corvane/MainWindow/Dialogs/AIPrivacyCheckDlg.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "api/ResultCode.h"
#include "facade/gatekit/ServerRequests.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QLabel>
#include <QPointer>

namespace Corvane {

using namespace FormParts;

CAIPrivacyCheckDlg::CAIPrivacyCheckDlg(QWidget* parent) : WyCustomDialog(OkCancel, parent)
{
    QWidget* pRoot = GetCentralWidget();
    auto* pQuestion = Create<QLabel>(pRoot, "lbNotify");
    pQuestion->setText(tr("Please choose whether to enable Store Face Snapshot Records."));
    m_pSave = Create<WYGUI::WyCheckBox>(pRoot, "cbSave");
    m_pSave->setText(tr("Store Face Snapshot Records"));
    QLabel* pTerms = CreateText(pRoot, "lbContent", "caption");
    pTerms->setText(
        tr("After it is enabled, the face snapshot records will be saved. Use this function ethically and securely in "
           "accordance with applicable laws. It is strictly prohibited to use it for any form of mass surveillance, "
           "human behavior distortion, discrimination, harm, detrimental or unfavourable treatment, or violation of "
           "the legal rights of relevant subjects. You’re fully liable for improper use. Do Not carry out secondary "
           "development on the existing product, the resulting functions shall have no connection with this product. "
           "Do not use this product in any situation that violates applicable laws. You shall be fully responsible "
           "for any consequences arising from the improper use of this product. To avoid unnecessary legal disputes, "
           "please operate with caution and strictly abide by relevant laws and regulations."));
    Column(pRoot, 20,
           {Row(new QWidget(pRoot), 8, {Create<QLabel>(pRoot, "lbIcon", {36, 36}), pQuestion, Stretch}),
            Column(Create(pRoot, "wgtContent"), 4, {m_pSave, pTerms}, {44, 0, 0, 0})},
           {32, 20, 32, 20});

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
                                             {}, tr("Failed to update the privacy policy configuration"), this);
    if (self && iResult == ResultCode::Success)
        accept();
}

void CAIPrivacyCheckDlg::OnBtnCancelClicked()
{
    reject();
}

} // namespace Corvane
