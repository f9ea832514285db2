// corvane-site: the administration of the local sites.

#include "site/Sites.h"
#include "site/net/ControlSocket.h"

#include <QCoreApplication>
#include <QDir>

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>

using namespace Site;

namespace {

// Both create and sites print this line, with tabs between the fields.
std::string Describe(const SiteInfo_t& info)
{
    return info.strName + '\t' + info.strAddress + '\t' + std::to_string(info.iPort) + '\n';
}

std::string CreateSite(const CArguments& arguments)
{
    const auto eContent = arguments.Has("--empty") ? CSite::Content_e::Empty : CSite::Content_e::Sample;
    return Describe(CSites::Create(arguments.Text("NAME", CSites::DefaultName),
                                   arguments.Text("--address", CSites::DefaultAddress),
                                   arguments.Number("--port", CSites::DefaultPort), eContent));
}

std::string ListSites(const CArguments& /*arguments*/)
{
    std::string strList;
    for (const SiteInfo_t& info : CSites::List())
        strList += Describe(info);
    return strList;
}

/// The commands that concern no one site.
CCommands GeneralCommands()
{
    // Run looks here before it looks among a site's commands, so a name added here hides a site
    // command of the same name.
    CCommands commands;
    commands.Add({"create [NAME] [--address ADDRESS] [--port PORT] [--empty]",
                  "Create a site, with the sample data unless --empty. Port 0 takes any free one.", CreateSite});
    commands.Add({"sites", "List the sites with their addresses and ports.", ListSites});
    return commands;
}

std::string Help()
{
    std::string strHelp = "Usage: corvane-site [--site NAME] COMMAND [ARGUMENTS]\n\n"
                          "Administers the local sites in "
                          + CSites::Folder() + ".\n* marks the commands that need the client to be running.\n\n";
    // The site in memory only supplies its list of commands, so the help works before any site has
    // been created.
    for (const CCommands& commands : {GeneralCommands(), CSite::InMemory()->Commands()}) {
        for (const auto& [strName, command] : commands.All()) {
            strHelp += (command.iNeeds & Command_t::RunningSite ? "* " : "  ") + command.strUsage + "\n      "
                       + command.strHelp + '\n';
        }
    }
    return strHelp;
}

/// Without a name: the only site, or else the default one.
SiteInfo_t ChooseSite(const std::string& strName)
{
    const std::vector<SiteInfo_t> sites = CSites::List();
    if (sites.empty())
        throw CError(ResultCode::NotFound, "There is no site yet. Make one with \"corvane-site create\".");
    // A single site is taken whatever its name is. With two or more and no name given, the one
    // called DefaultName is used, and if there is none the user has to name one.
    if (strName.empty() && sites.size() == 1)
        return sites.front();

    const std::string strWanted = strName.empty() ? CSites::DefaultName : strName;
    const auto site = std::find_if(sites.begin(), sites.end(), [&](const auto& s) { return s.strName == strWanted; });
    if (site == sites.end())
        throw CError(ResultCode::NotFound, "There is no site \"" + strWanted + "\". Name one with --site.");
    return *site;
}

std::string ReadSecretLine()
{
    termios saved{};
    // This fails when the input is a pipe or a file. The line is then read without a prompt, so a
    // script can pass in the password.
    const bool bTerminal = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (bTerminal) {
        termios silent = saved;
        // ECHO off hides what is typed, while ECHONL still shows the final line break, so that
        // later output starts on a new line.
        silent.c_lflag = (silent.c_lflag & ~ECHO) | ECHONL;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &silent);
        // The prompt goes to the error stream, which keeps the standard output free for the
        // command's result.
        std::cerr << "Password: ";
    }
    std::string strLine;
    std::getline(std::cin, strLine);
    // The settings belong to the terminal and outlast this process, so without this the user's
    // shell would stay silent.
    if (bTerminal)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return strLine;
}

std::string Run(std::vector<std::string> words)
{
    // The word counts anywhere on the line, even among the arguments of another command.
    if (std::count(words.begin(), words.end(), "--help") > 0)
        return Help();

    std::string strSite;
    // The option is recognised only in front of the command. A lone "--site" is left in place and
    // looked up as if it were a command.
    if (words.size() >= 2 && words.front() == "--site") {
        strSite = words[1];
        words.erase(words.begin(), words.begin() + 2);
    }
    if (words.empty())
        throw CError(ResultCode::InvalidParameter, "A command is missing. Try --help.");

    // The current folder goes along because the command may be carried out by another process,
    // whose own folder can be a different one.
    Invocation_t invocation{words, {}, QDir::currentPath().toStdString()};
    if (const CCommands general = GeneralCommands(); general.All().count(words.front()) > 0) {
        // A reference is enough, as general lives until the end of this block. The lookup further
        // down copies its command, because the list there is a temporary.
        const Command_t& command = general.Find(words.front());
        return command.run(CArguments(command.strUsage, invocation));
    }

    // Bad arguments are refused before anybody is asked for a password.
    const Command_t command = CSite::InMemory()->Commands().Find(words.front());
    const CArguments checked(command.strUsage, invocation);
    const SiteInfo_t info = ChooseSite(strSite);
    if (command.iNeeds & Command_t::Input)
        invocation.strInput = ReadSecretLine();

    // A running client that holds the site answers through its socket. Only when Send returns
    // nothing is the site opened in this process.
    if (const auto strOutput = CControlSocket::Send(info.strFolder, invocation))
        return *strOutput;
    return CSite(info).Run(invocation);
}

} // namespace

int main(int argc, char** argv)
{
    // The words are copied before QCoreApplication is built, since that may remove options meant
    // for Qt from argv.
    const std::vector<std::string> words(argv + 1, argv + argc);
    const QCoreApplication application(argc, argv);
    try {
        const std::string strOutput = Run(words);
        // Adds a line break only where the output lacks one, and prints nothing at all for an
        // empty result.
        std::cout << strOutput << (strOutput.empty() || strOutput.back() == '\n' ? "" : "\n");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Errors thrown anywhere in Run arrive here, so a script can rely on the exit code and
        // finds the message apart from the output.
        std::cerr << "corvane-site: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
