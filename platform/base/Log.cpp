#include "base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace korm {

KPrintLog* KPrintLog::instance()
{
    static KPrintLog log;
    return &log;
}

void KPrintLog::Log(const char* file, int line, const char*, const char*, int level, const char* format, ...)
{
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::fprintf(stderr, "[%d] %s:%d %s\n", level, file, line, text);
}

} // namespace korm
