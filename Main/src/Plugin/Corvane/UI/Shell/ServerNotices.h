#pragma once

#include "api/config/ConfigRecords.h"
#include "api/group/GroupObservers.h"
#include "api/user/LoginNotices.h"
#include "api/user/UserRecords.h"

#include <QString>

#include <vector>

/// The server's reports that ask for nothing but to be shown, and need nothing of the session. None of them blocks
/// the client.
namespace Corvane::ServerNotices {

/// On the GUI thread. Does nothing for a notice of any other kind.
void Show(const UserLogical::ILoginManagerObserver::Param& notice);

void ShowBackupFailure(int iErrorCode, int iSessionId);
void ShowServersWithoutImageDisk(const std::vector<RemoteConfigLogical::StorageServer_t>& vecServers);
void ShowUnregisteredPlugins(const std::vector<UserLogical::UnregisteredPlugin_t>& vecPlugins);
void ShowDeletedDevices(const std::vector<GroupLogical::IGroupObserver::DeletedDevice_t>& vecDevices);

QString UnregisteredPluginText();

} // namespace Corvane::ServerNotices
