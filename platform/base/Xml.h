#pragma once

#include <pugixml.hpp>

#include <string>

namespace korm {

namespace pugi = ::pugi;

/// Reads a document from a file. Anything but a regular file fails to load: the parser would ask a folder for all of
/// the memory there is.
pugi::xml_parse_result LoadXml(pugi::xml_document& document, const std::string& path,
                               unsigned options = pugi::parse_default);

/// Replaces the file in one step, so that a crash or a full disk leaves the old document.
bool SaveXml(const pugi::xml_document& document, const std::string& path, unsigned format = pugi::format_default);

} // namespace korm
