#include "facade/gatekit/Gatekit.h"

#include "api/ResultCode.h"
#include "api/WebApi.h"
#include "base/Log.h"
#include "facade/net/ServerLink.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WyWaitDialog.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <chrono>
#include <future>

namespace Gatekit {
namespace {

/// For so long the window simply stands still, which spares most callers a nested event loop.
constexpr std::chrono::milliseconds Patience{1000};

struct Outcome_t
{
    int iResult = ResultCode::NotLoggedIn;
    Json::Value answer;
};

Outcome_t Post(const Vicore::CServerLink& link, const Request_t& request)
{
    QNetworkRequest httpRequest =
        link.MakeRequest(link.Resolve(WebApi::PathPrefix + QString::fromStdString(request.strName)));
    httpRequest.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");

    QEventLoop loop;
    QNetworkAccessManager network;
    QNetworkReply* pReply = network.post(httpRequest, QByteArray::fromStdString(korm::WriteJson(request.body)));
    QObject::connect(pReply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return {Vicore::CServerLink::ResultOf(*pReply), korm::ParseJson(pReply->readAll().toStdString())};
}

Outcome_t PostAndWait(const Vicore::CServerLink& link, const Request_t& request, QWidget* pParent)
{
    // The answer comes back through the future, and the last copy of it joins the thread: so whatever the thread did is
    // ordered before the caller reads the answer, also for the wait dialog's worker.
    const std::shared_future<Outcome_t> answer =
        std::async(std::launch::async, [link, request] { return Post(link, request); }).share();
    if (answer.wait_for(Patience) == std::future_status::timeout)
        WYGUI::WyWaitDialogWatcher::Run(pParent, [answer] { answer.wait(); });
    return answer.get();
}

} // namespace

CGatekit& CGatekit::GetInstance()
{
    static CGatekit instance;
    return instance;
}

int CGatekit::ExecuteFuncs(const Request_t& request, const Parser& parser, const QString& strFailure, QWidget* pParent,
                           Failure_e eFailure) const
{
    const Vicore::CServerLink link(m_pUserManager, request.iSessionId);
    const Outcome_t outcome = link.IsValid() ? PostAndWait(link, request, pParent) : Outcome_t();
    if (outcome.iResult == ResultCode::Success) {
        if (parser)
            parser(outcome.answer);
        return ResultCode::Success;
    }

    KLOG_ERROR("The request %s failed with %d", request.strName.c_str(), outcome.iResult);
    const QString strText =
        m_errorText ? m_errorText(strFailure, outcome.iResult, true, request.iSessionId) : strFailure;
    if (eFailure == Failure_e::Show && !strText.isEmpty())
        WYGUI::WyMessageNotify::Instance().AddTextNotification(strText);
    return outcome.iResult;
}

} // namespace Gatekit
