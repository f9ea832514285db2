#include "Corvane/Site/SiteSecondFactor.h"

#include "Corvane/Login/Verification/VerificationCodeWidget.h"
#include "widgets/WyMessageBox.h"

#include <QCoreApplication>

namespace Corvane {

using namespace UserLogical;
using WYGUI::WyMessageBox;

namespace {

/// Says that no code can be mailed. Only the administrator has security questions to answer in its place.
bool OfferQuestions(QWidget* parent, const UserSiteInfo_t& site)
{
    const bool bHasQuestions = site.strUserName == AdministratorName;
    const QString strOk = QCoreApplication::translate("Corvane::SiteSecondFactor", "Security Verification");
    const auto answer = WyMessageBox::ShowInformation(
        parent, WyMessageBox::Icon_e::Warning,
        QCoreApplication::translate("Corvane::SiteSecondFactor", "Prompt Message"),
        VerificationCodeWidget::MailUnavailableText(), WyMessageBox::OkCancel, bHasQuestions ? strOk : QString());
    return bHasQuestions && answer == WyMessageBox::Ok;
}

} // namespace

SecondFactor_t SecondFactor_t::Of(const ISiteManagerObserver::Param& needsVerify)
{
    return {needsVerify.iParam1, needsVerify.iParam2 != 0, QString::fromStdString(needsVerify.strParam1),
            QString::fromStdString(needsVerify.strParam2), QString::fromStdString(needsVerify.strParam3)};
}

SecondFactor_t SecondFactor_t::Of(const SiteMsg& needsVerify)
{
    return {needsVerify.var1.toInt(), needsVerify.var2.toInt() != 0, needsVerify.var3.toString(),
            needsVerify.var4.toString(), needsVerify.var5.toString()};
}

bool AskSecondFactor(VerificationCodeWidget& dialog, const UserSiteInfo_t& site, const SecondFactor_t& factor)
{
    const bool bByMail = factor.iVerifyType == VerifyByMail;
    const bool bByQuestions = bByMail && factor.strEmail.isEmpty();
    if (bByQuestions && !OfferQuestions(dialog.parentWidget(), site))
        return false;

    dialog.SetVerifyMode(QString::fromStdString(site.strUserName), QString::fromStdString(site.strAddress), site.iPort,
                         factor.iVerifyType, false);
    if (bByQuestions)
        dialog.ShowTwoFactorPage();
    else if (bByMail)
        dialog.SetUserName(factor.strEmail);
    else if (!factor.bEnrolled)
        dialog.SetBindSecretKey(factor.strSecretKey, factor.strEnrolAddress);
    dialog.show();
    return true;
}

} // namespace Corvane
