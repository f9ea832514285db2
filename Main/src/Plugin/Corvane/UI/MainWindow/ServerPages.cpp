/*
 * Builds addresses on the server of the current login and opens documents through the desktop.
 * Without a login the address comes out empty, and OpenDocument takes an empty address as nothing
 * to open.
 */
#include "Corvane/MainWindow/ServerPages.h"

#include "api/ResultCode.h"
#include "api/user/LoginManager.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/QCommon.h"
#include "widgets/WyDesktop.h"
#include "widgets/WyMessageNotify.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUrl>

namespace Corvane {

std::optional<UserLogical::LoginInfo_t> GetCurrentLogin(const Vicore::CInterfaceSetManager* pFacade)
{
    // A missing login manager and a failed query give the same empty result.
    const auto pLoginManager = Vicore::GetLoginManager(pFacade);
    UserLogical::CurrentLoginInfo_t current;
    if (!pLoginManager || pLoginManager->GetCurrentLoginInfo(current) != ResultCode::Success)
        return std::nullopt;
    return current.login;
}

QString GetServerAddress(const Vicore::CInterfaceSetManager* pFacade, const QString& strPath)
{
    const auto login = GetCurrentLogin(pFacade);
    if (!login)
        return {};
    // Port 8443 and the path /help end the address in :8443/help; the path has to bring its own
    // slash.
    return RMX::QCommon::GetUrlHeader() + QString::fromStdString(login->strServerAddress) + ':'
           + QString::number(login->iPort) + strPath;
}

QString GetDocumentLanguage()
{
    // Any language other than zh falls back to en, so fr gives en.
    return Vicore::CGlobalInfo::Instance().GetClientStrLanguage() == "zh" ? "zh" : "en";
}

void OpenDocument(const QString& strAddress, const QObject* pContext)
{
    if (strAddress.isEmpty())
        return;
    // The address is captured by value, as the caller's string may be gone when the timer fires.
    QTimer::singleShot(0, pContext, [strAddress] {
        // Whether a program could open the document is known only once the desktop's opener has ended.
        WYGUI::WyDesktop::Open(QUrl(strAddress), [] {
            WYGUI::WyMessageNotify::Instance().AddTextNotification(
                QCoreApplication::translate("Corvane::ServerPages", "Failed to open help document."), true);
        });
    });
}

} // namespace Corvane
