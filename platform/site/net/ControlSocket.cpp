/*
 * Lets another process of the same user run commands in the serving site, through a Unix socket in
 * the site's folder. Send writes an invocation as JSON and closes its direction; Serve, on a
 * thread of its own, reads it to the end, has Answer run it and writes back "output" or "error".
 * Peers are served one after another, so a long command keeps the next one waiting.
 */
#include "site/net/ControlSocket.h"

#include "base/Json.h"
#include "site/Site.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <cstdio>

namespace Site {
namespace {

constexpr auto SocketFile = "/control.sock";
constexpr timeval PeerTimeout{2, 0};

CDescriptor NewSocket()
{
    return CDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
}

/// Binds or connects. The way through the folder's descriptor lifts the limit on the length of a socket's path.
bool Attach(decltype(&::bind) operation, const CDescriptor& socket, const std::string& strFolder)
{
    // This descriptor must stay open until the operation returns, because the path leads through
    // it: descriptor 7 gives "/proc/self/fd/7/control.sock".
    const CDescriptor folder(::open(strFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "/proc/self/fd/%d%s", folder.Get(), SocketFile);
    return operation(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// In glibc's headers bind is noexcept and connect is not, and since C++17 a pointer to the one
// type does not convert to the other. This wrapper gives connect the type that Attach takes.
int Connect(int iSocket, const sockaddr* pAddress, socklen_t uLength) noexcept
{
    return ::connect(iSocket, pAddress, uLength);
}

/// A message is all that one side writes before it closes its direction.
void WriteMessage(const CDescriptor& socket, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t iWritten = ::send(socket.Get(), text.data(), text.size(), MSG_NOSIGNAL);
        if (iWritten <= 0)
            break;
        text.remove_prefix(iWritten);
    }
    ::shutdown(socket.Get(), SHUT_WR);
}

std::string ReadMessage(const CDescriptor& socket)
{
    std::string strText;
    char buffer[4096];
    // The loop ends at 0, when the peer has closed its direction, and also at an error or timeout,
    // with whatever has arrived by then.
    for (ssize_t iRead = 0; (iRead = ::recv(socket.Get(), buffer, sizeof buffer, 0)) > 0;)
        strText.append(buffer, iRead);
    return strText;
}

bool IsOwnUser(const CDescriptor& peer)
{
    ucred credentials{};
    socklen_t uLength = sizeof credentials;
    return ::getsockopt(peer.Get(), SOL_SOCKET, SO_PEERCRED, &credentials, &uLength) == 0
           && credentials.uid == ::geteuid();
}

} // namespace

CControlSocket::CControlSocket(CSite& site) : m_site(site), m_socket(NewSocket())
{
    // A socket left by a killed client is stale: the site's port, taken before this, shows that nobody else serves.
    const std::string strPath = site.Info().strFolder + SocketFile;
    ::unlink(strPath.c_str());
    // The mode is set before listen, so nobody can connect while the file still has its default
    // permissions.
    if (!Attach(&::bind, m_socket, site.Info().strFolder) || ::chmod(strPath.c_str(), S_IRUSR | S_IWUSR) != 0
        || ::listen(m_socket.Get(), SOMAXCONN) != 0)
        throw CError(ResultCode::ServerUnreachable, "Cannot open " + strPath);
    // Started last, because Serve uses m_socket at once and a constructor that throws must not
    // leave a running thread.
    m_thread = std::thread(&CControlSocket::Serve, this);
}

CControlSocket::~CControlSocket()
{
    ::shutdown(m_socket.Get(), SHUT_RDWR); // ends the wait in accept
    // The thread uses m_socket and m_site, so it has to end before the members are destroyed.
    m_thread.join();
    ::unlink((m_site.Info().strFolder + SocketFile).c_str());
}

void CControlSocket::Serve()
{
    for (;;) {
        const CDescriptor peer(::accept4(m_socket.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!peer.IsValid() && errno != EINTR && errno != ECONNABORTED)
            return;
        // An interrupted or aborted accept also ends up here: getsockopt fails on the invalid
        // peer, and the loop goes back to waiting.
        if (!IsOwnUser(peer))
            continue;
        ::setsockopt(peer.Get(), SOL_SOCKET, SO_RCVTIMEO, &PeerTimeout, sizeof PeerTimeout);
        ::setsockopt(peer.Get(), SOL_SOCKET, SO_SNDTIMEO, &PeerTimeout, sizeof PeerTimeout);
        WriteMessage(peer, Answer(ReadMessage(peer)));
    }
}

std::string CControlSocket::Answer(const std::string& strRequest)
{
    Json::Value answer;
    // A failed command becomes an answer; an exception that left the thread's function would end
    // the whole process.
    try {
        const Json::Value request = korm::ParseJson(strRequest);
        Invocation_t invocation{{}, request["input"].asString(), request["folder"].asString()};
        for (const Json::Value& word : request["words"])
            invocation.words.push_back(word.asString());
        answer["output"] = m_site.Run(invocation);
    } catch (const std::exception& error) {
        answer["error"] = error.what();
    }
    return korm::WriteJson(answer);
}

std::optional<std::string> CControlSocket::Send(const std::string& strFolder, const Invocation_t& invocation)
{
    const CDescriptor socket = NewSocket();
    // An empty result means that no site serves this folder, as opposed to a command that failed,
    // which throws below.
    if (!Attach(&Connect, socket, strFolder))
        return std::nullopt;

    Json::Value request;
    request["input"] = invocation.strInput;
    request["folder"] = invocation.strWorkingFolder;
    for (const std::string& strWord : invocation.words)
        request["words"].append(strWord);
    // WriteMessage also closes this direction. Without that the site would go on waiting for more
    // of the request while this side waits for the answer.
    WriteMessage(socket, korm::WriteJson(request));

    const Json::Value answer = korm::ParseJson(ReadMessage(socket));
    if (!answer.isMember("output"))
        throw CError(ResultCode::Failed, answer.get("error", "The site gave no answer").asString());
    return answer["output"].asString();
}

bool CControlSocket::IsServed(const std::string& strFolder)
{
    // The temporary socket closes as soon as the attempt is over; nothing is sent.
    return Attach(&Connect, NewSocket(), strFolder);
}

} // namespace Site
