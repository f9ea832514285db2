#include "Corvane/Shell/LoginCommandLine.h"

#include <algorithm>

namespace Corvane {
namespace {

/// An option either takes the next argument as its value or sets a flag.
struct Option_t
{
    const char* text;
    QString LoginCommandLine_t::*pValue;
    bool LoginCommandLine_t::*pFlag;
};

// An argument need only contain an option's text, so the order matters: "-ar" contains "-a".
constexpr Option_t Options[] = {
    {"-i", &LoginCommandLine_t::strAddress, &LoginCommandLine_t::bFound},
    {"-p", &LoginCommandLine_t::strPort, &LoginCommandLine_t::bFound},
    {"-u", &LoginCommandLine_t::strUser, &LoginCommandLine_t::bFound},
    {"-w", &LoginCommandLine_t::strPassword, &LoginCommandLine_t::bFound},
    {"-r", nullptr, &LoginCommandLine_t::bRemember},
    {"-ar", nullptr, &LoginCommandLine_t::bAutoStart},
    {"-a", nullptr, &LoginCommandLine_t::bAutoLogin},
};

} // namespace

LoginCommandLine_t ParseLoginCommandLine(const QStringList& arguments)
{
    LoginCommandLine_t commandLine;
    for (int i = 1; i < arguments.size(); ++i) {
        const auto option = std::find_if(std::begin(Options), std::end(Options),
                                         [&](const Option_t& row) { return arguments[i].contains(row.text); });
        if (option == std::end(Options)) {
            commandLine.bFound = false;
            break;
        }
        commandLine.*option->pFlag = true;
        if (option->pValue)
            commandLine.*option->pValue = arguments.value(++i);
    }
    return commandLine;
}

} // namespace Corvane
