#pragma once

namespace korm {

/// A line is written when its level is at least the configured one.
enum LogLevel_e { LogDebug = 2, LogInfo = 4, LogWarning = 5, LogError = 6 };

/// The process-wide log writer. Use it through the KLOG_ macros; any thread may.
class KPrintLog
{
public:
    static KPrintLog* instance();

    void Log(const char* file, int line, const char* function, const char* module, int level, const char* format, ...)
        __attribute__((format(printf, 7, 8)));
};

} // namespace korm

#define KLOG(level, ...)                                                                                               \
    korm::KPrintLog::instance()->Log(__FILE__, __LINE__, __PRETTY_FUNCTION__, "", level, __VA_ARGS__)
#define KLOG_DEBUG(...) KLOG(korm::LogDebug, __VA_ARGS__)
#define KLOG_INFO(...) KLOG(korm::LogInfo, __VA_ARGS__)
#define KLOG_WARNING(...) KLOG(korm::LogWarning, __VA_ARGS__)
#define KLOG_ERROR(...) KLOG(korm::LogError, __VA_ARGS__)
