/*
 * Carries calls both ways between a page and the client. A call from the page comes in through the
 * view's sgnMainCall and goes out as a signal, either parsed into a structure or passed on as raw
 * text; a call to the page is turned into script text. The view is held weakly, so without one, or
 * after its deletion, navigation, reload and scripts do nothing.
 */
#include "facade/web/WebControl.h"

#include "facade/web/WebView.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Vicore {

void CWebControl::SetWebCtrl(CWebView* pView)
{
    if (m_pView)
        m_pView->disconnect(this);
    m_pView = pView;
    if (pView)
        connect(pView, &CWebView::sgnMainCall, this, &CWebControl::OnPageCall);
}

void CWebControl::SetUrl(const QString& strUrl, int iSessionId)
{
    if (!m_pView)
        return;
    // The link goes in first, because the view's SetUrl resolves a bare path against it and hands
    // it to the page before loading.
    m_pView->SetServer(CServerLink(m_pFacade, iSessionId));
    m_pView->SetUrl(strUrl);
}

void CWebControl::Reflush()
{
    if (m_pView)
        m_pView->Reload();
}

void CWebControl::ExecuteJavaScript(const QString& strScript)
{
    if (m_pView)
        m_pView->ExecuteJavaScript(strScript);
}

bool CWebControl::CallPage(const QString& strName, const QString& strJson)
{
    // The brackets let a bare value such as `5` be parsed, as [5]. Empty text gives no element,
    // `1,2` gives two and malformed text none, so the size test refuses all three.
    QJsonArray arguments = QJsonDocument::fromJson('[' + strJson.toUtf8() + ']').array();
    if (arguments.size() != 1)
        return false;
    arguments.prepend(strName);
    // For the name "f" and the data {"a":1} the script spreads ["f",{"a":1}] into the call. A page
    // that has not defined webAPICaller skips it, and the result is still true.
    ExecuteJavaScript("window.webAPICaller && window.webAPICaller(..."
                      + QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)) + ')');
    return true;
}

void CWebControl::OnPageCall(const QString& strOperation, const QString& strData, const QString& strCallback)
{
    const std::string strJson = strData.toStdString();
    if (strOperation == "initComplete") {
        emit SignalInitComplete();
    } else if (strOperation == "closeChannelFlash") {
        emit SignalEmapCloseChannelFlash(strData);
    } else if (strOperation == "operateIPSpeakerTalk") {
        RMX::OperateIPSpeakerTalk request;
        if (RMX::CJsonAnalyse::parseOperateIPSpeakerTalk(strJson, request) == 0)
            emit SignalOperateIPSpeakerTalk(request, strCallback);
    } else if (strOperation == "openVoiceIntercom") {
        RMX::OpenVoiceIntercom request;
        if (RMX::CJsonAnalyse::parseOpenVoiceIntercom(strJson, request) == 0)
            emit SignalOpenVoiceIntercom(request);
    } else {
        emit SignalMainCall(strOperation, strData, strCallback);
    }
}

} // namespace Vicore
