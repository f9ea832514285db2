#pragma once

#include <json/value.h>

#include <string>

namespace Site {

/// Null when there is no such file; throws CError when it is not JSON.
Json::Value ReadJsonFile(const std::string& strPath);
/// Replaces the file whole or throws CError.
void WriteJsonFile(const std::string& strPath, const Json::Value& value);

} // namespace Site
