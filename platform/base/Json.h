#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

namespace korm {

namespace Json = ::Json;

/// A null value when the text is not JSON. Never throws.
Json::Value ParseJson(const std::string& text);
/// On one line, with UTF-8 left as it is.
std::string WriteJson(const Json::Value& value);

// Json::Value throws when a value has another type than the one asked for. Text from outside is therefore read
// through these, which convert between texts and numbers and otherwise give the fallback.

/// A null value unless `object` is an object with that member.
const Json::Value& JsonMember(const Json::Value& object, const char* key);
std::string JsonText(const Json::Value& value, const std::string& fallback = {});
int JsonInt(const Json::Value& value, int fallback = 0);
std::int64_t JsonInt64(const Json::Value& value, std::int64_t fallback = 0);
double JsonDouble(const Json::Value& value, double fallback = 0);
bool JsonBool(const Json::Value& value, bool fallback = false);

} // namespace korm
