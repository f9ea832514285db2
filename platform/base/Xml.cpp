/*
 * Loads XML from regular files only, and saves it by building the whole text in memory before the
 * file is touched.
 */
#include "base/Xml.h"

#include "base/File.h"

#include <filesystem>
#include <sstream>

pugi::xml_parse_result korm::LoadXml(pugi::xml_document& document, const std::string& path, unsigned options)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::is_regular_file(status))
        return document.load_file(path.c_str(), options);

    // load_file would have emptied the document; this path skips it, so old content must be
    // dropped here.
    document.reset();
    pugi::xml_parse_result result;
    // A folder exists and gives status_io_error; a missing path gives status_file_not_found.
    result.status = std::filesystem::exists(status) ? pugi::status_io_error : pugi::status_file_not_found;
    return result;
}

bool korm::SaveXml(const pugi::xml_document& document, const std::string& path, unsigned format)
{
    std::ostringstream text;
    document.save(text, "\t", format, pugi::encoding_utf8);
    return Common::WriteFileAtomically(path, text.str());
}
