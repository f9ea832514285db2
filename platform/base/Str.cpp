/*
 * Copies C strings into fixed buffers and converts between bytes and Base64 text through Qt.
 */
#include "base/Str.h"

#include <QByteArray>

#include <cstdio>

void korm::KStr::strcpy_x(char* buffer, std::size_t size, const char* text)
{
    std::snprintf(buffer, size, "%s", text);
}

std::string Common::enBase64(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes).toBase64().toStdString();
}

std::string Common::deBase64(const std::string& text)
{
    // fromBase64 skips characters outside the alphabet, so damaged text gives wrong bytes, not an
    // error.
    return QByteArray::fromBase64(QByteArray::fromStdString(text)).toStdString();
}
