#include "Corvane/MainWindow/Home/VideoOverview.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/MainWindow/Home/SystemStatusWidget.h"
#include "api/ResultCode.h"
#include "facade/DigitalSeparatorConver.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"

#include <QDateTime>
#include <QLabel>
#include <QLayout>

namespace Corvane {

using namespace FormParts;
using namespace std::chrono_literals;

namespace {

constexpr auto RefreshInterval = 5min;
constexpr int CountWidth = 86;

struct CountRow_t
{
    QString strName;
    QString strTitle;
};

QWidget* Block(const QString& strTitle, QWidget* pContents)
{
    auto* pTitle = Create<QLabel>(pContents->parentWidget(), "lbBlockTitle");
    pTitle->setText(strTitle);
    return Column(new QWidget(pContents->parentWidget()), 8, {pTitle, pContents});
}

QWidget* CreateCounts(QWidget* parent, const std::array<CountRow_t, 3>& rows, std::array<QLabel*, 3>& numbers)
{
    QWidget* pBox = Row(new QWidget(parent), 16, {});
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* pTitle = Create<QLabel>(pBox, rows[i].strName, {CountWidth, 0});
        pTitle->setProperty("role", "aside");
        pTitle->setText(rows[i].strTitle);
        numbers[i] = Create<QLabel>(pBox, rows[i].strName + "Num", {CountWidth, 0});
        numbers[i]->setProperty("role", "count");
        pBox->layout()->addWidget(Column(new QWidget(pBox), 0, {pTitle, numbers[i]}));
    }
    return pBox;
}

void ShowCounts(const std::array<QLabel*, 3>& labels, const std::array<int, 3>& counts)
{
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(Vicore::CDigitalSeparatorConver::Instance().ConvertIntToDigitalSeparateString(counts[i]));
}

} // namespace

CVideoOverview::CVideoOverview(QWidget* parent) : QWidget(parent)
{
    QWidget* pDevices = CreateCounts(
        this, {{{"lbTotal", tr("Total")}, {"lbOnline", tr("Online")}, {"lbOffline", tr("Offline")}}}, m_deviceCounts);
    QWidget* pEvents = CreateCounts(
        this, {{{"lbAlarmTotal", tr("Total")}, {"lbProcessed", tr("Processed")}, {"lbPending", tr("Pending")}}},
        m_eventCounts);
    Column(this, 12,
           {Block(tr("Device"), pDevices), Create(this, "wgtLine_2", {0, 1}), Block(tr("Event"), pEvents),
            Create(this, "wgtLine", {0, 1}),
            Block(tr("Client"), Create<CSystemStatusWidget>(this, "wgtSystemStatue"))});

    qRegisterMetaType<Param>();
    m_refreshTimer.setInterval(RefreshInterval);
    connect(&m_refreshTimer, &QTimer::timeout, this, &CVideoOverview::OnTimeOut);
    connect(this, &CVideoOverview::SignalNotifyUserManagerState, this, &CVideoOverview::OnNotifyUserManagerState);
    setObjectName("CVideoOverview");
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CVideoOverview::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager)
{
    if (!pManager || m_pManager)
        return;
    m_pManager = pManager;
    // Before asking: the answers come from another thread, and may come at once.
    m_registration.AttachObserver(Vicore::GetUser(pManager), this);
    OnTimeOut();
}

void CVideoOverview::ClearInterfaceSetManager()
{
    m_registration.DetachObservers();
    m_refreshTimer.stop();
    m_pManager = nullptr;
}

void CVideoOverview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Whoever comes back from handling alarms expects the counts to have followed.
    if (m_refreshTimer.isActive())
        OnTimeOut();
}

void CVideoOverview::OnTimeOut()
{
    const auto pUser = Vicore::GetUser(m_pManager);
    if (!pUser)
        return;
    const QDate today = QDate::currentDate();
    pUser->RequestDeviceStatistics();
    pUser->RequestEventStatistics(
        {today.startOfDay().toSecsSinceEpoch(), today.addDays(1).startOfDay().toSecsSinceEpoch()});
}

void CVideoOverview::OnNotifyUserManagerState(const Param& param)
{
    const bool bDevices = param.eKind == UserLogical::UserNotice_e::DeviceStatistics;
    if (bDevices && m_pManager && !m_refreshTimer.isActive())
        m_refreshTimer.start();
    if (param.iResult != ResultCode::Success)
        return;
    if (bDevices)
        ShowCounts(m_deviceCounts, {param.iDeviceTotal, param.iDeviceOnline, param.iDeviceOffline});
    else if (param.eKind == UserLogical::UserNotice_e::EventStatistics)
        ShowCounts(m_eventCounts,
                   {param.iEventTotal, param.iEventProcessed, param.iEventTotal - param.iEventProcessed});
}

} // namespace Corvane
