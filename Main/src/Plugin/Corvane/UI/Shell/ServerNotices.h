#pragma once

#include "api/config/ConfigRecords.h"
#include "api/group/GroupObservers.h"
#include "api/user/LoginNotices.h"
#include "api/user/UserRecords.h"

#include <QString>

#include <set>
#include <vector>

/// The server's reports that ask for nothing but to be shown. None of them blocks the client.
namespace Corvane::ServerNotices {

/// Does nothing for a notice of any other kind.
void Show(const UserLogical::ILoginManagerObserver::Param& notice);

/// Every disk whose number is not among `systemDisks` holds data.
void ShowDiskWarning(const UserLogical::DiskWarning_t& warning, const std::set<int>& systemDisks);
void OnNotifySystemDiskWarning(const QString& strServerIp, const std::vector<QString>& vecSystemDisk);
void OnNotifyDataDiskWarning(const QString& strServerIp, const std::vector<QString>& vecDataDisk);
void HandleMailServerDisconnected();
void ShowCloudStorageState(const UserLogical::CloudStorageState_t& state);
void ShowBackupFailure(int iErrorCode, int iSessionId);
void ShowServersWithoutImageDisk(const std::vector<RemoteConfigLogical::StorageServer_t>& vecServers);
void ShowUnregisteredPlugins(const std::vector<UserLogical::UnregisteredPlugin_t>& vecPlugins);
void ShowDeletedDevices(const std::vector<GroupLogical::IGroupObserver::DeletedDevice_t>& vecDevices);

QString UnregisteredPluginText();

} // namespace Corvane::ServerNotices
