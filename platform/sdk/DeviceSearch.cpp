#include "sdk/DeviceSearch.h"

#include "base/DatagramListener.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>

namespace VexSDK {

using korm::KDatagramListener;

namespace {

std::mutex g_mutex;
std::map<SearchHandle, std::unique_ptr<KDatagramListener>> g_searches;
std::atomic<SearchHandle> g_lastHandle = 0;
std::atomic<int> g_lastError = 0;

template <std::size_t Size>
void Terminate(char (&text)[Size])
{
    text[Size - 1] = '\0';
}

void ReportAnswer(SearchHandle search, const SearchRequest_t& request, std::string_view datagram)
{
    auto answer = Discovery::FromDatagram<Discovery::Answer_t>(datagram);
    if (!answer)
        return;
    Terminate(answer->szAddress);
    Terminate(answer->szServerType);
    Terminate(answer->szVerifyData);
    request.callback(search, &*answer, request.pUserData);
}

SearchHandle Fail(int error)
{
    g_lastError = error;
    return 0;
}

} // namespace

SearchHandle StartSearch(const SearchRequest_t& request)
{
    if (!request.callback || request.strLocalAddress.empty())
        return Fail(EINVAL);

    const SearchHandle handle = ++g_lastHandle;
    auto listener = std::make_unique<KDatagramListener>(
        "127.0.0.1", 0, [=](auto&, std::string_view datagram, auto&) { ReportAnswer(handle, request, datagram); });
    if (listener->GetError())
        return Fail(listener->GetError());

    Discovery::Search_t search;
    search.iProcessId = getpid();
    for (const auto port : {request.ports.iBroadcastPort, request.ports.iMulticastPort}) {
        const sockaddr_in everyone = KDatagramListener::MakeEndpoint(Discovery::LoopbackBroadcast, port);
        if (!listener->Send(Discovery::ToDatagram(search), everyone))
            return Fail(errno);
    }

    const std::lock_guard lock(g_mutex);
    g_searches[handle] = std::move(listener);
    return handle;
}

void StopSearch(SearchHandle search)
{
    const std::lock_guard lock(g_mutex);
    g_searches.erase(search);
}

int GetSearchError()
{
    return g_lastError;
}

} // namespace VexSDK
