#pragma once

#include <pugixml.hpp>

#include <string>

namespace korm {

namespace pugi = ::pugi;

/// Replaces the file in one step, so that a crash or a full disk leaves the old document.
bool SaveXml(const pugi::xml_document& document, const std::string& path, unsigned format = pugi::format_default);

} // namespace korm
