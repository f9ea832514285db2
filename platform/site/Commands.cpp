#include "site/Commands.h"

#include "site/Error.h"
#include "site/VideoFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace Site {
namespace {

struct Grammar_t
{
    std::vector<std::string> positionals;
    std::size_t uRequired = 0;
    std::map<std::string, bool> optionTakesValue;
};

bool IsOption(const std::string& strWord)
{
    return strWord.rfind("--", 0) == 0;
}

Grammar_t ReadUsage(const std::string& strUsage)
{
    Grammar_t grammar;
    std::istringstream words(strUsage);
    std::string strWord;
    words >> strWord; // the command's name
    while (words >> strWord) {
        const bool bOptional = strWord.front() == '[';
        const bool bClosed = strWord.back() == ']';
        const std::string strName = strWord.substr(bOptional, strWord.size() - bOptional - bClosed);
        if (IsOption(strName)) {
            grammar.optionTakesValue[strName] = !bClosed;
            if (!bClosed)
                words >> strWord;
        } else {
            grammar.positionals.push_back(strName);
            grammar.uRequired += !bOptional;
        }
    }
    return grammar;
}

[[noreturn]] void Refuse(const std::string& strText)
{
    throw CError(ResultCode::InvalidParameter, strText);
}

} // namespace

CArguments::CArguments(const std::string& strUsage, const Invocation_t& invocation) : m_invocation(invocation)
{
    const Grammar_t grammar = ReadUsage(strUsage);
    const std::vector<std::string>& words = invocation.words;
    std::size_t uPositionals = 0;
    for (std::size_t uIndex = 1; uIndex < words.size(); ++uIndex) {
        const std::string& strWord = words[uIndex];
        if (!IsOption(strWord)) {
            if (uPositionals == grammar.positionals.size())
                Refuse("Too many arguments. Usage: " + strUsage);
            m_values[grammar.positionals[uPositionals++]] = strWord;
            continue;
        }
        const auto option = grammar.optionTakesValue.find(strWord);
        if (option == grammar.optionTakesValue.end())
            Refuse("Unknown option " + strWord.substr(0, strWord.find('=')) + ". Usage: " + strUsage);
        if (option->second && ++uIndex == words.size())
            Refuse(strWord + " needs a value. Usage: " + strUsage);
        m_values[strWord] = option->second ? words[uIndex] : std::string();
    }
    if (uPositionals < grammar.uRequired)
        Refuse(grammar.positionals[uPositionals] + " is missing. Usage: " + strUsage);
}

std::string CArguments::Text(const std::string& strName, const std::string& strDefault) const
{
    return Has(strName) ? m_values.at(strName) : strDefault;
}

int CArguments::Number(const std::string& strName, int iDefault) const
{
    const std::string strText = Text(strName, std::to_string(iDefault));
    const char* pEnd = strText.data() + strText.size();
    int iNumber = 0;
    const auto [pRest, error] = std::from_chars(strText.data(), pEnd, iNumber);
    if (error != std::errc() || pRest != pEnd)
        Refuse(strName + " must be a whole number");
    return iNumber;
}

int CArguments::Choice(const std::string& strName, const std::vector<std::string>& choices) const
{
    const auto choice = std::find(choices.begin(), choices.end(), Text(strName));
    if (choice != choices.end())
        return static_cast<int>(choice - choices.begin());

    std::string strList;
    for (const std::string& strChoice : choices)
        strList += (strList.empty() ? "" : ", ") + strChoice;
    Refuse(strName + " must be one of: " + strList);
}

std::string CArguments::File(const std::string& strName) const
{
    const QFileInfo file(QDir(QString::fromStdString(m_invocation.strWorkingFolder)),
                         QString::fromStdString(Text(strName)));
    if (!file.isFile() || !file.isReadable())
        Refuse(strName + " is not a readable file");
    return file.canonicalFilePath().toStdString();
}

std::string CArguments::VideoFile(const std::string& strName) const
{
    std::string strPath = File(strName);
    if (!DecodesAPicture(strPath))
        Refuse(strName + " holds no video that can be played");
    return strPath;
}

std::int64_t CArguments::Time(const std::string& strName) const
{
    const QDateTime time = QDateTime::fromString(QString::fromStdString(Text(strName)), Qt::ISODate);
    if (!time.isValid())
        Refuse(strName + " must be a time such as 2030-01-31T08:00:00");
    return time.toSecsSinceEpoch();
}

void CCommands::Add(Command_t command)
{
    const std::string strName = command.strUsage.substr(0, command.strUsage.find(' '));
    if (!m_commands.emplace(strName, std::move(command)).second)
        throw CError(ResultCode::Failed, "Two modules offer the command " + strName);
}

const Command_t& CCommands::Find(const std::string& strName) const
{
    const auto command = m_commands.find(strName);
    if (command == m_commands.end())
        Refuse("Unknown command \"" + strName + "\". Try --help.");
    return command->second;
}

} // namespace Site
