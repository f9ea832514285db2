#include "base/ExceptionHandler.h"

#include "base/Str.h"

#include <charconv>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

// The handler runs in a process that is already broken: it must not allocate, lock or use stdio.

namespace korm {
namespace {

constexpr int FatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int MaxFrames = 128;
constexpr std::size_t SuffixRoom = 32;

char g_path[PATH_MAX];
char g_handlerStack[64 * 1024];

void Write(int file, const char* data, std::size_t size)
{
    [[maybe_unused]] const ssize_t written = write(file, data, size);
}

void Write(int file, const char* text)
{
    Write(file, text, std::strlen(text));
}

int CreateDumpFile()
{
    char* end = g_path + std::strlen(g_path);
    *end++ = '_';
    end = std::to_chars(end, std::end(g_path), std::time(nullptr)).ptr;
    std::strcpy(end, ".dmp");
    return open(g_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

void WriteMemoryMap(int file)
{
    const int map = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    char buffer[4096];
    for (ssize_t size; (size = read(map, buffer, sizeof buffer)) > 0;)
        Write(file, buffer, size);
    close(map);
}

void OnFatalSignal(int number)
{
    if (const int file = CreateDumpFile(); file >= 0) {
        Write(file, "Signal: SIG");
        Write(file, sigabbrev_np(number));
        Write(file, "\n\nCall stack:\n");
        void* frames[MaxFrames];
        backtrace_symbols_fd(frames, backtrace(frames, MaxFrames), file);
        Write(file, "\nMemory map:\n");
        WriteMemoryMap(file);
        close(file);
    }
    raise(number); // The default action is back in place and ends the process.
}

} // namespace

void KExceptionHandler::StartMonitor(const std::string& prefix)
{
    KStr::strcpy_x(g_path, sizeof g_path - SuffixRoom, prefix.c_str());

    // The first call loads the unwinder, which a signal handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    // A stack of its own lets the handler report a stack overflow too.
    stack_t stack{};
    stack.ss_sp = g_handlerStack;
    stack.ss_size = sizeof g_handlerStack;
    sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int number : FatalSignals)
        sigaction(number, &action, nullptr);
}

} // namespace korm
