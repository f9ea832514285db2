#include "base/Log.h"

#include <QDateTime>
#include <spdlog/details/log_msg.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string_view>
#include <syslog.h>
#include <unistd.h>

namespace korm {
namespace {

constexpr std::size_t DefaultFileSize = 16 * 1024 * 1024;
constexpr std::size_t MaxEarlyLines = 1000;
constexpr std::size_t FilesSetAside = 1;

std::string FormatText(const char* format, va_list arguments)
{
    va_list counted;
    va_copy(counted, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, counted), 0), '\0');
    va_end(counted);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    // One entry is one line, so that text from outside cannot forge another.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

std::string_view AfterLast(std::string_view text, char separator)
{
    return text.substr(text.rfind(separator) + 1);
}

/// "int Corvane::CMainFormWidget::Run(const std::string&)" gives "Corvane::CMainFormWidget::Run".
std::string_view QualifiedName(std::string_view signature)
{
    return AfterLast(signature.substr(0, signature.find('(')), ' ');
}

const char* LevelName(int level)
{
    return level >= LogError ? "error" : level >= LogWarning ? "warning" : level >= LogInfo ? "info" : "debug";
}

} // namespace

struct KPrintLog::State_t
{
    bool OpenFile()
    {
        try {
            pFile = std::make_unique<spdlog::sinks::rotating_file_sink_st>(path, fileSize, FilesSetAside);
            pFile->set_formatter(std::make_unique<spdlog::pattern_formatter>("%v"));
        } catch (const spdlog::spdlog_ex& error) {
            std::fprintf(stderr, "%s\n", error.what());
            pFile.reset();
        }
        return pFile != nullptr;
    }

    void WriteToFile(const std::string& line)
    {
        if (!pFile) {
            if (earlyLines.size() == MaxEarlyLines)
                earlyLines.pop_front();
            earlyLines.push_back(line);
            return;
        }
        try {
            pFile->log(spdlog::details::log_msg({}, spdlog::level::info, line));
            pFile->flush(); // The last lines before a crash are the ones that matter.
        } catch (const spdlog::spdlog_ex& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
    }

    std::atomic<int> level{LogInfo};
    std::atomic<bool> toStderr{true};
    std::atomic<bool> toSyslog{false};

    std::mutex mutex;
    std::string path;
    std::size_t fileSize = DefaultFileSize;
    std::unique_ptr<spdlog::sinks::sink> pFile;
    std::deque<std::string> earlyLines;
};

KPrintLog* KPrintLog::instance()
{
    // Never destroyed: other static objects log from their destructors.
    static auto* const pLog = new KPrintLog;
    return pLog;
}

KPrintLog::KPrintLog() : m_pState(std::make_unique<State_t>()) {}

KPrintLog::~KPrintLog() = default;

bool KPrintLog::Open(const std::string& path)
{
    const std::lock_guard lock(m_pState->mutex);
    m_pState->path = path;
    if (!m_pState->OpenFile())
        return false;
    for (const std::string& line : std::exchange(m_pState->earlyLines, {}))
        m_pState->WriteToFile(line);
    return true;
}

void KPrintLog::Close()
{
    const std::lock_guard lock(m_pState->mutex);
    m_pState->pFile.reset();
}

void KPrintLog::SetLevel(int level)
{
    m_pState->level = level;
}

int KPrintLog::GetLevel() const
{
    return m_pState->level;
}

void KPrintLog::SetFileSize(std::size_t bytes)
{
    const std::lock_guard lock(m_pState->mutex);
    m_pState->fileSize = bytes;
    if (m_pState->pFile)
        m_pState->OpenFile();
}

void KPrintLog::SetStderr(bool enable)
{
    m_pState->toStderr = enable;
}

void KPrintLog::SetSyslog(bool enable)
{
    m_pState->toSyslog = enable;
}

void KPrintLog::Log(const char* file, int line, const char* function, const char* module, int level, const char* format,
                    ...)
{
    if (level < m_pState->level)
        return;

    va_list arguments;
    va_start(arguments, format);
    const std::string text = FormatText(format, arguments);
    va_end(arguments);

    const std::string entry =
        fmt::format("{} {:7} [{}] {}:{} {}{}{}: {}",
                    QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString(), LevelName(level), gettid(),
                    AfterLast(file, '/'), line, module, *module ? " " : "", QualifiedName(function), text);
    if (m_pState->toStderr)
        std::fprintf(stderr, "%s\n", entry.c_str());
    if (m_pState->toSyslog && level >= LogError)
        syslog(LOG_USER | LOG_ERR, "%s", text.c_str());

    const std::lock_guard lock(m_pState->mutex);
    m_pState->WriteToFile(entry);
}

bool KBaseLib::Init(const std::string& logPath)
{
    return KPrintLog::instance()->Open(logPath);
}

void KBaseLib::Uninit()
{
    KPrintLog::instance()->Close();
}

} // namespace korm
