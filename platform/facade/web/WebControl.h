#pragma once

#include "facade/JsonAnalyse.h"

#include <QObject>
#include <QPointer>

namespace Vicore {

class CInterfaceSetManager;
class CWebView;

/// Runs a page of the server in a view, and carries calls between its script and the client. The page calls
/// `corvane.call(operation, data, callbackName)`; the client calls `window.webAPICaller(name, data)`.
class CWebControl : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void SetWebCtrl(CWebView* pView);
    void AttachComponent(CInterfaceSetManager* pFacade) { m_pFacade = pFacade; }
    void DetachComponent() { m_pFacade = nullptr; }

    /// Navigates; a bare path means one on that session's server.
    void SetUrl(const QString& strUrl, int iSessionId = -1);
    void Reflush();
    void ExecuteJavaScript(const QString& strScript);
    /// Returns false, and calls nothing, unless `strJson` is one JSON value. Neither text can run as script.
    bool CallPage(const QString& strName, const QString& strJson);

signals:
    /// The page has called "initComplete".
    void SignalInitComplete();
    /// Every other call. The texts come from outside.
    void SignalMainCall(QString strOperation, QString strData, QString strCallback);
    // Calls of map pages, read from their JSON; a call that cannot be read is dropped.
    /// "closeChannelFlash", with the channel id as its data.
    void SignalEmapCloseChannelFlash(QString strChannelId);
    /// "operateIPSpeakerTalk"; the answer goes to the callback.
    void SignalOperateIPSpeakerTalk(RMX::OperateIPSpeakerTalk struOperateInfo, QString strCallBackName);
    /// "openVoiceIntercom"
    void SignalOpenVoiceIntercom(RMX::OpenVoiceIntercom struParam);

private:
    void OnPageCall(const QString& strOperation, const QString& strData, const QString& strCallback);

    QPointer<CWebView> m_pView;
    CInterfaceSetManager* m_pFacade = nullptr;
};

} // namespace Vicore
