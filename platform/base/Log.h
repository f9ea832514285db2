#pragma once

#include <memory>
#include <string>

namespace korm {

/// A line is written when its level is at least the configured one.
enum LogLevel_e { LogDebug = 2, LogInfo = 4, LogWarning = 5, LogError = 6 };

/// A log writer that any thread may use. The KLOG_ macros write to the process-wide one.
class KPrintLog
{
public:
    static KPrintLog* instance();

    KPrintLog();
    ~KPrintLog();

    /// Appends to the file from now on, beginning with the lines that were logged while there was none.
    bool Open(const std::string& path);
    void Close();

    void SetLevel(int level);
    int GetLevel() const;
    /// A file that reaches this size is set aside, replacing the one set aside before.
    void SetFileSize(std::size_t bytes);
    void SetStderr(bool enable);
    /// Copies errors to the system log.
    void SetSyslog(bool enable);

    void Log(const char* file, int line, const char* function, const char* module, int level, const char* format, ...)
        __attribute__((format(printf, 7, 8)));

private:
    struct State_t;
    std::unique_ptr<State_t> m_pState;
};

/// Start and end of the base library's file logging.
struct KBaseLib
{
    static bool Init(const std::string& logPath);
    static void Uninit();
};

} // namespace korm

#define KLOG(level, ...)                                                                                               \
    korm::KPrintLog::instance()->Log(__FILE__, __LINE__, __PRETTY_FUNCTION__, "", level, __VA_ARGS__)
#define KLOG_DEBUG(...) KLOG(korm::LogDebug, __VA_ARGS__)
#define KLOG_INFO(...) KLOG(korm::LogInfo, __VA_ARGS__)
#define KLOG_WARNING(...) KLOG(korm::LogWarning, __VA_ARGS__)
#define KLOG_ERROR(...) KLOG(korm::LogError, __VA_ARGS__)
