#include "WebBusinessModule/WebBusinessDlg/WebBusinessDlg.h"

#include "base/Log.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace WebBusinessModule {
namespace {

constexpr std::chrono::milliseconds CloseCheckInterval{500};
constexpr int CloseCheckLimit = 20;
/// The screen for which the default size is meant.
constexpr QSize ReferenceScreen(1920, 1080);

} // namespace

CWebBusinessDlg::CWebBusinessDlg(QWidget* pParent, DialogFlags flags)
    : WyDialog(pParent, flags), m_pContent(new QWidget)
{
    setObjectName("WebBusinessDlg");
    SetOpenDoubleClickTitle(true);
    QWidget* pForm = GetCentralWidget();
    if (pForm->objectName().isEmpty())
        pForm->setObjectName("WebBusinessDlg");

    m_pContent->setObjectName("widget");
    auto* pContentLayout = new QVBoxLayout(m_pContent);
    pContentLayout->setObjectName("verticalLayout_2");
    pContentLayout->setSpacing(0);
    pContentLayout->setContentsMargins({});
    auto* pLayout = new QVBoxLayout(pForm);
    pLayout->setObjectName("verticalLayout");
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(1, 1, 1, 1);
    pLayout->addWidget(m_pContent);

    connect(&m_closeTimer, &QTimer::timeout, this, &CWebBusinessDlg::OnCheckStatus);
}

CWebBusinessDlg::~CWebBusinessDlg()
{
    DeleteWndId(m_strUrl, m_strWndId);
}

void CWebBusinessDlg::SetWndInfo(const QString& strUrl, const QString& strWndId, int iType)
{
    InsertWndId(strUrl, strWndId, iType);
    m_strUrl = strUrl;
    m_strWndId = strWndId;
    m_iType = iType;
}

void CWebBusinessDlg::SetDefaultSize()
{
    m_defaultSize = {1394, 828};
    m_minimumSize = {1000, 700};
}

QSize CWebBusinessDlg::FrameSize() const
{
    return {2, 4 + GetTitleHeight()};
}

void CWebBusinessDlg::ResizeToDefault()
{
    if (!m_defaultSize.isEmpty())
        resize(m_defaultSize + FrameSize());
}

void CWebBusinessDlg::ResizeByScreen(const QRect& screen, double dRatio)
{
    if (dRatio == 0 || m_defaultSize.isEmpty() || m_minimumSize.isEmpty())
        return;
    const QSize full = m_defaultSize + FrameSize();
    const QSize scaled(static_cast<int>(full.width() / dRatio * screen.width() / ReferenceScreen.width()),
                       static_cast<int>(full.height() / dRatio * screen.height() / ReferenceScreen.height()));
    resize(scaled.expandedTo(m_minimumSize).boundedTo(screen.size()));
}

void CWebBusinessDlg::resizeEvent(QResizeEvent* pEvent)
{
    const QSize contentSize = pEvent->size() - FrameSize();
    emit SignalWndSizeChanged(m_iType, contentSize);
    KLOG_ERROR("resizeEvent CIPSpeakerWnd width = %d, height = %d", contentSize.width(), contentSize.height());
    WyDialog::resizeEvent(pEvent);
}

void CWebBusinessDlg::CloseWebBussinessDialog()
{
    if (m_closeTimer.isActive()) {
        KLOG_INFO("CWebBusinessDlg is closing");
        return;
    }
    m_iCloseTicks = 0;
    m_closeTimer.start(CloseCheckInterval);
    KLOG_INFO("CWebBusinessDlg Timer start");
    emit SignalOnClose(m_iType);
}

void CWebBusinessDlg::OnCheckStatus()
{
    if (++m_iCloseTicks < CloseCheckLimit)
        return;
    emit SignalWaitWebMessageExitTimeOut(m_iType);
    KLOG_INFO("Trigger Close Wnd");
}

void CWebBusinessDlg::CancelWaitWebMessageExit()
{
    if (!m_closeTimer.isActive())
        return;
    m_closeTimer.stop();
    m_iCloseTicks = 0;
    KLOG_INFO("CancelWaitWebMessageExit timer stop");
}

int CWebBusinessDlg::ParaseExtendData(const QString& strData, QString& strUrl, QString& strWndId, QString& strTitle)
{
    const QJsonDocument document = QJsonDocument::fromJson(strData.toUtf8());
    if (document.isNull()) {
        KLOG_ERROR("parse json failed.");
        return -1;
    }
    const QJsonObject data = document.object();
    strUrl = data["url"].toString();
    strWndId = data["wndId"].toString();
    strTitle = data["title"].toString();
    return 0;
}

bool CWebBusinessDlg::InsertWndId(const QString& strUrl, const QString& strWndId, int iType)
{
    if (s_mapWndId.value(strUrl).contains(strWndId))
        return false;
    s_mapWndId[strUrl].insert(strWndId, iType);
    return true;
}

void CWebBusinessDlg::DeleteWndId(const QString& strUrl, const QString& strWndId)
{
    const auto page = s_mapWndId.find(strUrl);
    if (page != s_mapWndId.end() && page->remove(strWndId) && page->isEmpty())
        s_mapWndId.erase(page);
}

int CWebBusinessDlg::FindWndId(const QString& strUrl, const QString& strWndId)
{
    const int iType = s_mapWndId.value(strUrl).value(strWndId, WebBusinessType::None);
    if (iType != WebBusinessType::None || strWndId.isEmpty())
        return iType;
    for (const QMap<QString, int>& windows : qAsConst(s_mapWndId)) {
        if (windows.contains(strWndId))
            return windows[strWndId];
    }
    return WebBusinessType::None;
}

int CWebBusinessDlg::GetOrCreateWndId(const QString& strUrl, const QString& strWndId)
{
    const int iType = s_mapWndId.value(strUrl).value(strWndId, WebBusinessType::None);
    return iType != WebBusinessType::None ? iType : s_iNextWndId++;
}

} // namespace WebBusinessModule
