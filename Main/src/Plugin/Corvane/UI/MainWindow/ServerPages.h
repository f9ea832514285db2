#pragma once

#include "api/user/UserRecords.h"

#include <QString>

#include <optional>

class QObject;

namespace Vicore {
class CInterfaceSetManager;
}

// The pages and documents that the server of the current login publishes. They open in the system's own programs.
namespace Corvane {

std::optional<UserLogical::LoginInfo_t> GetCurrentLogin(const Vicore::CInterfaceSetManager* pFacade);

/// Empty without a login.
QString GetServerAddress(const Vicore::CInterfaceSetManager* pFacade, const QString& strPath = {});

/// The folder of the documents in the client's language.
QString GetDocumentLanguage();

/// Opens it after the current event, unless `pContext` is gone by then, and tells the user of a failure.
void OpenDocument(const QString& strAddress, const QObject* pContext);

} // namespace Corvane
