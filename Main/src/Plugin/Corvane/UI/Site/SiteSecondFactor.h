#pragma once

#include "Corvane/Site/SiteControl.h"
#include "api/user/SiteManager.h"

#include <QString>

namespace Corvane {

class VerificationCodeWidget;

/// What a remote site asks for before it completes a login.
struct SecondFactor_t
{
    int iVerifyType = UserLogical::VerifyNone;
    bool bEnrolled = false;
    QString strEmail;
    QString strSecretKey;
    QString strEnrolAddress;

    static SecondFactor_t Of(const UserLogical::ISiteManagerObserver::Param& needsVerify);
    /// From the bridge's event of that notice.
    static SecondFactor_t Of(const SiteMsg& needsVerify);
};

/// Opens the dialog for that factor. False when it cannot be given, which the user has then been told in a message box.
bool AskSecondFactor(VerificationCodeWidget& dialog, const UserLogical::UserSiteInfo_t& site,
                     const SecondFactor_t& factor);

} // namespace Corvane
