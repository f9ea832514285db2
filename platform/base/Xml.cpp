#include "base/Xml.h"

#include "base/File.h"

#include <sstream>

bool korm::SaveXml(const pugi::xml_document& document, const std::string& path, unsigned format)
{
    std::ostringstream text;
    document.save(text, "\t", format, pugi::encoding_utf8);
    return Common::WriteFileAtomically(path, text.str());
}
