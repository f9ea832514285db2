#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Site {

/// One call of an administration command.
struct Invocation_t
{
    /// The command's name, then its arguments.
    std::vector<std::string> words;
    /// A line of standard input, for secrets, which must not appear on a command line.
    std::string strInput = {};
    /// What relative paths are relative to.
    std::string strWorkingFolder = {};
};

/// A command's arguments, by the names that its usage line gives them ("USER", "--port"). Bad ones throw CError.
class CArguments
{
public:
    CArguments(const std::string& strUsage, const Invocation_t& invocation);

    bool Has(const std::string& strName) const { return m_values.count(strName) > 0; }
    std::string Text(const std::string& strName, const std::string& strDefault = {}) const;
    int Number(const std::string& strName, int iDefault = 0) const;
    /// The position of the argument's value among `choices`.
    int Choice(const std::string& strName, const std::vector<std::string>& choices) const;
    /// The absolute path of an existing file.
    std::string File(const std::string& strName) const;
    /// The absolute path of an existing file that holds video.
    std::string VideoFile(const std::string& strName) const;
    /// Seconds since 1970, from an ISO 8601 date and time (local unless it says otherwise).
    std::int64_t Time(const std::string& strName) const;
    const std::string& Input() const { return m_invocation.strInput; }

private:
    Invocation_t m_invocation;
    std::map<std::string, std::string> m_values;
};

struct Command_t
{
    enum Needs_e { Nothing = 0, RunningSite = 1, Input = 2 };

    /// The name, then "REQUIRED", "[OPTIONAL]", "[--option VALUE]" and "[--flag]" arguments.
    std::string strUsage;
    std::string strHelp;
    /// Returns what to print. It runs in a transaction, so a command that throws changes nothing.
    std::function<std::string(const CArguments&)> run;
    int iNeeds = Nothing;
};

/// The administration commands of one site, for corvane-site and for tests.
class CCommands
{
public:
    void Add(Command_t command);
    const Command_t& Find(const std::string& strName) const;
    const std::map<std::string, Command_t>& All() const { return m_commands; }

private:
    std::map<std::string, Command_t> m_commands;
};

} // namespace Site
