#pragma once

#include "api/user/LoginNotices.h"
#include "site/user/Notices.h"

#include <vector>

namespace UserLogical {

/// The login notice, with its extra record, that a notice of the site stands for.
ILoginManagerObserver::Param ReadServerNotice(const Site::ServerNotice_t& notice, int iSessionId);

std::vector<CloudStorageState_t> ReadCloudStorageStates(const Site::ServerNotice_t& notice);

} // namespace UserLogical
