/*
 * Builds the panel of device and event counts and keeps its numbers current. Setting the interface
 * manager attaches the panel as an observer and sends the first two requests. The answers reach
 * OnNotify, which emits them as a signal, so that the labels are written on the widget's own
 * thread. The first device answer starts the refresh timer, and each timeout repeats both
 * requests. Clearing the manager detaches the observer and stops the timer, after which a manager
 * can be set again.
 */
#include "Corvane/MainWindow/Home/VideoOverview.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/MainWindow/Home/SystemStatusWidget.h"
#include "api/ResultCode.h"
#include "facade/DigitalSeparatorConver.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QLabel>
#include <QTimer>

namespace Corvane {

using namespace FormParts;
using namespace std::chrono_literals;

namespace {

constexpr auto RefreshInterval = 5min;
constexpr int SecondsPerDay = 86400;
constexpr int CountWidth = 86;
constexpr int TitleHeight = 19;
constexpr int BlockSpacing = 12;
constexpr int ColumnSpacing = 20;
constexpr int NameSpacing = 4;
constexpr int ClientSpacing = 22;
constexpr int ClientTopMargin = 12;

struct CountRow_t
{
    const char* pszName;
    const char* pszNumber;
    // Only marked for translation in the tables; CreateCounts looks the text up when the label is
    // made.
    const char* pszTitle;
};

// The order is a contract with OnNotifyUserManagerState, which passes its numbers as total,
// online, offline. Reordering the rows alone would put numbers under the wrong names.
constexpr CountRow_t DeviceRows[] = {
    {"lbTotal", "lbTotalNum", QT_TRANSLATE_NOOP("Corvane::CVideoOverview", "Total")},
    {"lbOnline", "lbOnlineNum", QT_TRANSLATE_NOOP("Corvane::CVideoOverview", "Online")},
    {"lbOffline", "lbOfflineNum", QT_TRANSLATE_NOOP("Corvane::CVideoOverview", "Offline")},
};

// Same contract as above: total, processed, pending.
constexpr CountRow_t EventRows[] = {
    {"lbAlarmTotal", "lbAlarmTotalNum", QT_TRANSLATE_NOOP("Corvane::CVideoOverview", "Total")},
    {"lbProcessed", "lbProcessedNum", QT_TRANSLATE_NOOP("Corvane::CVideoOverview", "Processed")},
    {"lbPending", "lbPendingNum", QT_TRANSLATE_NOOP("Corvane::CVideoOverview", "Pending")},
};

QLabel* CreateTitle(QWidget* parent, const char* pszName, const QString& strText)
{
    auto* pTitle = Create<QLabel>(parent, pszName, {0, TitleHeight});
    pTitle->setText(strText);
    return pTitle;
}

QLabel* CreateCountLabel(QWidget* parent, const QString& strName, const char* pszRole)
{
    auto* pLabel = Create<QLabel>(parent, strName, {CountWidth, 0});
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A dynamic property lets a style sheet tell names from numbers. It is set before the
    // constructor applies the sheet, so selectors on it can match at once.
    pLabel->setProperty("role", pszRole);
    return pLabel;
}

/// A row of three columns, each a name over its number, which starts empty.
QHBoxLayout* CreateCounts(QWidget* parent, const char* pszLayout, const CountRow_t (&rows)[3],
                          std::array<QLabel*, 3>& numbers)
{
    auto* pRow = new QHBoxLayout;
    pRow->setObjectName(pszLayout);
    pRow->setSpacing(ColumnSpacing);
    for (size_t i = 0; i < std::size(rows); ++i) {
        auto* pColumn = new QVBoxLayout;
        pColumn->setSpacing(NameSpacing);
        QLabel* pName = CreateCountLabel(parent, rows[i].pszName, "aside");
        // The context of this tr() must stay the one given to QT_TRANSLATE_NOOP, or the lookup
        // misses and the source text is shown.
        pName->setText(CVideoOverview::tr(rows[i].pszTitle));
        numbers[i] = CreateCountLabel(parent, rows[i].pszNumber, "count");
        pColumn->addWidget(pName);
        pColumn->addWidget(numbers[i]);
        pRow->addLayout(pColumn);
    }
    return pRow;
}

/// A titled block of counts on a widget of its own.
QWidget* CreateBlock(QWidget* parent, const char* pszName, const char* pszLayout, QMargins margins, QLabel* pTitle,
                     QHBoxLayout* pCounts)
{
    QWidget* pBlock = Create(parent, pszName);
    auto* pLayout = new QVBoxLayout(pBlock);
    pLayout->setObjectName(pszLayout);
    pLayout->setSpacing(BlockSpacing);
    pLayout->setContentsMargins(margins);
    pTitle->setParent(pBlock);
    pLayout->addWidget(pTitle);
    // The block's layout is already installed, so adding the row also moves its labels from the
    // outer widget to the block.
    pLayout->addLayout(pCounts);
    return pBlock;
}

// Pairs label and number by index: {12, 9, 3} puts 12 in the first column, 9 in the second and 3
// in the third.
void ShowCounts(const std::array<QLabel*, 3>& labels, const std::array<int, 3>& counts)
{
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(Vicore::CDigitalSeparatorConver::Instance().ConvertIntToDigitalSeparateString(counts[i]));
}

/// Today from local midnight, for one day.
UserLogical::EventStatisticsRequest_t TodayRequest()
{
    // Computed anew for each request, so the first refresh after midnight asks for the new day.
    const qint64 iStart = QDate::currentDate().startOfDay().toSecsSinceEpoch();
    return {iStart, iStart + SecondsPerDay};
}

} // namespace

CVideoOverview::CVideoOverview(QWidget* parent) : QWidget(parent)
{
    SetupUi();
    m_pRefreshTimer = new QTimer(this);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &CVideoOverview::OnTimeOut);
    // A signal emitted on another thread is queued, and Qt can copy its argument only if the type
    // is registered under the name used in the signature.
    qRegisterMetaType<Param>("UserLogical::IUserObserve::Param");
    connect(this, &CVideoOverview::SignalNotifyUserManagerState, this, &CVideoOverview::OnNotifyUserManagerState);
    setObjectName("CVideoOverview");
    // Comes last, when the children, their roles and the object names are in place for the
    // selectors.
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CVideoOverview::SetupUi()
{
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setObjectName("verticalLayout_8");
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    QWidget* pBack = Create(this, "wgtVideoBK");
    pOuter->addWidget(pBack);

    auto* pStack = new QVBoxLayout(pBack);
    pStack->setObjectName("verticalLayout_11");
    pStack->setSpacing(0);
    pStack->setContentsMargins(0, 0, 0, 0);

    pStack->addWidget(CreateBlock(pBack, "widget", "verticalLayout_3", {0, 0, 0, 20},
                                  CreateTitle(pBack, "label", tr("Device")),
                                  CreateCounts(pBack, "horizontalLayout", DeviceRows, m_deviceCounts)));
    pStack->addWidget(Create(pBack, "wgtLine_2", {0, 1}));
    pStack->addWidget(CreateBlock(pBack, "widget_2", "verticalLayout_5", {0, 20, 0, 20},
                                  CreateTitle(pBack, "label_2", tr("Event")),
                                  CreateCounts(pBack, "horizontalLayout_2", EventRows, m_eventCounts)));
    pStack->addWidget(Create(pBack, "wgtLine", {0, 1}));

    auto* pClient = new QVBoxLayout;
    pClient->setObjectName("verticalLayout_10");
    pClient->setSpacing(ClientSpacing);
    // The other margins are left to the style.
    pClient->setContentsMargins(-1, ClientTopMargin, -1, -1);
    pClient->addWidget(CreateTitle(pBack, "label_3", tr("Client")));
    pClient->addWidget(Create<CSystemStatusWidget>(pBack, "wgtSystemStatue"));
    pStack->addLayout(pClient);
}

void CVideoOverview::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager)
{
    // The first manager is kept until ClearInterfaceSetManager. Further calls do nothing, so they
    // neither attach a second time nor send extra requests.
    if (!pManager || m_pManager)
        return;
    m_pManager = pManager;
    // Attached before asking: the answers come from another thread, and may come before a later attachment.
    const auto pUser = Vicore::GetUser(pManager);
    if (!pUser)
        return;
    m_registration.AttachObserver(pUser, this);
    pUser->RequestDeviceStatistics();
    pUser->RequestEventStatistics(TodayRequest());
}

void CVideoOverview::ClearInterfaceSetManager()
{
    if (!m_pManager || !m_pManager->GetUserManager())
        return;
    m_registration.DetachObservers();
    if (m_pRefreshTimer->isActive())
        m_pRefreshTimer->stop();
    // Null again, so that SetInterfaceSetManager accepts the next manager.
    m_pManager = nullptr;
}

// Only asks. The old numbers stay on show until the answers arrive.
void CVideoOverview::OnTimeOut()
{
    const auto pUser = Vicore::GetUser(m_pManager);
    if (!pUser)
        return;
    pUser->RequestDeviceStatistics();
    pUser->RequestEventStatistics(TodayRequest());
}

void CVideoOverview::OnNotifyUserManagerState(UserLogical::IUserObserve::Param param)
{
    switch (param.eKind) {
    case UserLogical::UserNotice_e::DeviceStatistics:
        if (param.iResult == ResultCode::Success)
            ShowCounts(m_deviceCounts, {param.iDeviceTotal, param.iDeviceOnline, param.iDeviceOffline});
        // A failed answer starts the refresh too. After ClearInterfaceSetManager a late one starts nothing: the
        // refresh would have nothing to ask.
        if (m_pManager && !m_pRefreshTimer->isActive())
            m_pRefreshTimer->start(RefreshInterval);
        return;
    case UserLogical::UserNotice_e::EventStatistics:
        // Pending is derived, not delivered: 40 events with 31 processed show 9 pending. After a
        // failed answer the labels keep what they had, which is nothing if no request has
        // succeeded yet.
        if (param.iResult == ResultCode::Success)
            ShowCounts(m_eventCounts,
                       {param.iEventTotal, param.iEventProcessed, param.iEventTotal - param.iEventProcessed});
        return;
    default:
        return;
    }
}

} // namespace Corvane
