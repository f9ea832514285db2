#include "pages/monitor/PlaybackView.h"

#include "MonitorUI/UI/FyndraSearch/MixLineAndAreaSearchCover.h"
#include "WindowModule/Cell/SingleWnd.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PlaybackControl.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/MenuRight.h"
#include "facade/LocalSettings.h"
#include "facade/TimeConvert.h"
#include "facade/playback/PlaybackProgressModule.h"
#include "widgets/WyButtons.h"
#include "widgets/WyComboBox.h"
#include "widgets/WySpinBox.h"

#include <QBoxLayout>
#include <QDateTimeEdit>
#include <QLabel>

namespace Pages {

using namespace MonitorUI;
using namespace PlaybackLogical;
using namespace WindowModule;

namespace {

constexpr int MaxQueryDays = 7;
constexpr int TimeFieldWidth = 184;

CWindowConfig PlaybackConfig()
{
    CWindowConfig config;
    config.SetPanelMode(PanelMode_Playback);
    config.SetWndKind(WndType_Playback);
    config.SetCtrlBarOptionEnabled(true);
    config.SetFeatureFlags(Feature_Sites);
    config.SetMenuFlags(MenuFlag_AreaItems | MenuFlag_VideoWall);
    config.SetMapLocateEnabled(true);
    config.SetThumbnailSearchEnabled(true);
    return config;
}

} // namespace

CPlaybackView::CPlaybackView(Vicore::CInterfaceSetManager* pFacade, QWidget* pParent)
    : CPlayerView(pFacade, PlaybackConfig(), pParent)
{
    setObjectName("playbackView");
    // These two are not among the settings that the manager copies.
    Manager().GetWindowConfig()->SetMovixSearchEnabled(true);
    Manager().GetWindowConfig()->SetAreaSearchEnabled(true);
    Player().GetCtrlBar()->SetSectionBtnsVisible(true);
    Player().GetCtrlBar()->SetFyndraBarVisible(true);
    CreateQueryFields();

    m_pLock = AddModeButton(BTN_LOCK, "btnLockVideo", tr("Lock Video"), "20_general_lock.svg");
    m_pCut = AddModeButton(BTN_CUT, "btnCutVideo", tr("Cut Video"), "20_video_cut.svg");
    UpdateModeButtons();
    connect(&Player(), &CPlayerWnd::SignalCtrlBarUpdated, this, &CPlaybackView::UpdateModeButtons);
    connect(Player().GetProgressModule(), &Vicore::QPlaybackProgressModule::SgnModeChanged, this,
            [this](bool bLockMode, bool bSelectMode) {
                m_pLock->setChecked(bLockMode);
                m_pCut->setChecked(bSelectMode);
            });
    connect(&Manager(), &CWindowManager::SignalControlGeneralEvent, this, &CPlaybackView::OnControlEvent);
}

// The query

QDateTimeEdit* CPlaybackView::AddTimeField(const char* szName, const QDateTime& time)
{
    auto* pEdit = new WYGUI::WyDateTimeEdit;
    pEdit->setObjectName(szName);
    pEdit->setDisplayFormat(Vicore::CTimeConvert::GetInstance().GetConfigTimeForamt());
    pEdit->setDateTime(time);
    pEdit->setKeyboardTracking(false);
    pEdit->setMinimumWidth(TimeFieldWidth);
    StripRow().addWidget(pEdit);
    return pEdit;
}

void CPlaybackView::CreateQueryFields()
{
    const QDate today = QDate::currentDate();
    StripRow().setSpacing(8);
    m_pBegin = AddTimeField("edtQueryBegin", today.startOfDay());
    StripRow().addWidget(new QLabel(QStringLiteral("–")));
    m_pEnd = AddTimeField("edtQueryEnd", today.startOfDay().addDays(1).addSecs(-1));

    // A period that would be empty or too long takes its other end along.
    const auto isValid = [this] {
        return m_pBegin->dateTime() < m_pEnd->dateTime()
               && m_pEnd->dateTime() <= m_pBegin->dateTime().addDays(MaxQueryDays);
    };
    connect(m_pBegin, &QDateTimeEdit::dateTimeChanged, this, [this, isValid](const QDateTime& begin) {
        if (!isValid())
            m_pEnd->setDateTime(begin.addDays(1).addSecs(-1));
    });
    connect(m_pEnd, &QDateTimeEdit::dateTimeChanged, this, [this, isValid](const QDateTime& end) {
        if (!isValid())
            m_pBegin->setDateTime(end.addDays(-1).addSecs(1));
    });

    m_pSource = new WYGUI::WyComboBox;
    m_pSource->setObjectName("cbRecordSource");
    m_pSource->addItem(CPlayerCtrlBar::tr("Stored on Server"), int(RecordSource_e::Centre));
    m_pSource->addItem(CPlayerCtrlBar::tr("Stored on Device"), int(RecordSource_e::Device));
    StripRow().addWidget(m_pSource);

    auto* pSearch = new WYGUI::WyPushButton(tr("Search"));
    pSearch->setObjectName("btnSearchRecords");
    pSearch->setToolTip(tr("Search the recordings of the selected channels, or else of the open ones"));
    StripRow().addWidget(pSearch);
    connect(pSearch, &QAbstractButton::clicked, this, &CPlaybackView::SignalSearchClicked);
}

void CPlaybackView::Search(const std::vector<Vicore::TreeChannel_t>& channels)
{
    // A channel that is open already is asked for again in its own window.
    std::vector<Vicore::TreeChannel_t> unopened = channels;
    bool bAny = !channels.empty();
    for (int i = 0; i < Grid().GetWndCount(); ++i) {
        const PlaybackWndInfo_t* pInfo = Manager().GetPlaybackWndInfo(i);
        if (!pInfo || pInfo->strChannelId.empty())
            continue;
        const auto isShown = [pInfo](const Vicore::TreeChannel_t& channel) {
            return channel.strChannelId == pInfo->strChannelId && channel.iSessionId == pInfo->iSessionId;
        };
        if (!channels.empty() && std::none_of(channels.begin(), channels.end(), isShown))
            continue;
        unopened.erase(std::remove_if(unopened.begin(), unopened.end(), isShown), unopened.end());
        OpenChannel(i, {QString::fromStdString(pInfo->strChannelId), pInfo->iSessionId});
        bAny = true;
    }
    OpenChannels(unopened);
    Player().setFocus();
    if (!bAny)
        Notify(tr("Please select a channel."));
}

void CPlaybackView::OpenChannel(int iWndIndex, const SiteChannelInfo_t& channel)
{
    RecordQueryParam_t param;
    param.strChannelId = channel.strChannelId.toStdString();
    param.iSessionId = channel.iSessionID;
    param.eSource = RecordSource_e(m_pSource->currentData().toInt());
    param.eStreamType = Vicore::ReadVideoConfig(Facade()).ePlaybackStream;
    param.tRangeBegin = m_pBegin->dateTime().toSecsSinceEpoch();
    param.tRangeEnd = m_pEnd->dateTime().toSecsSinceEpoch();

    if (KindOf(channel) == GroupLogical::ChannelKind_e::Pos) {
        const std::vector<std::string> cameras = Manager().GetLinkedChannels(channel);
        if (cameras.empty())
            return Notify(CPlayerWnd::tr("Please bind at least one video channel."));
        param.strChannelId = cameras.front();
    }
    if (Player().QueryRecord(iWndIndex, param, param.tRangeBegin, false, true) == PlaybackResult_NoDeviceRecords)
        Player().ShowWndTip(iWndIndex, tr("This device stores no recordings."));
}

// Locking and cutting

QAbstractButton* CPlaybackView::AddModeButton(PlayerBtn_e eId, const char* szName, const QString& strTip,
                                              const char* szIcon)
{
    QAbstractButton* pButton = NewIconButton(szName, strTip, szIcon);
    pButton->setCheckable(true);
    connect(pButton, &QAbstractButton::clicked, this,
            [this, eId](bool bOn) { Player().OnPlayerCtrlBarClicked(eId, bOn); });
    Player().GetCtrlBar()->AddHostWidget(pButton, Qt::AlignLeft);
    return pButton;
}

void CPlaybackView::UpdateModeButtons()
{
    const CPlaybackControl* pControl = Manager().GetPlaybackControl(Grid().GetCurWndIndex());
    const bool bRecords = pControl && pControl->HasRecord();
    m_pLock->setEnabled(bRecords && pControl->GetWndInfo()->eSource == RecordSource_e::Centre);
    m_pCut->setEnabled(bRecords && Manager().HasMenuRight(MenuRight::VideoDownload));
    if (!bRecords)
        Player().OnResetProgressModeBtn();
}

// Searching for motion, whose finds are marked on the time axis

void CPlaybackView::OnWndEvent(int iWndIndex, Wnd_GeneralEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    switch (eEvent) {
    case WndEvent_ThumbnailArea:
        return SearchMotion(iWndIndex, param1.toRect());
    case WndEvent_MovixSearch:
        return SearchMotion(iWndIndex, {});
    case WndEvent_SmartSearchPanel:
        return param1.toBool() ? SearchMotion(iWndIndex, {}) : void();
    case WndEvent_PlaybackLinkSwitched:
        return Player().OnClearTimeProgress(iWndIndex);
    // The rule of a tripwire or an area search is drawn on the picture.
    case WndEvent_TripwireSearch:
    case WndEvent_AreaSearch:
        if (CPlaybackWnd* pWnd = Manager().GetPlaybackWnd(iWndIndex))
            pWnd->ShowMixLineAreaCover(eEvent == WndEvent_TripwireSearch ? 1 : 2);
        return;
    case WndEvent_LineDrawn:
    case WndEvent_AreaDrawn:
        return SearchDrawnRule(iWndIndex);
    default:
        CPlayerView::OnWndEvent(iWndIndex, eEvent, param1, param2);
    }
}

/// An empty area is the whole picture.
void CPlaybackView::SearchMotion(int iWndIndex, const QRect& area)
{
    CPlaybackControl* pControl = Manager().GetPlaybackControl(iWndIndex);
    if (!pControl)
        return;
    SmartSearchParam_t search;
    const QSizeF picture = Manager().GetPlaybackWnd(iWndIndex)->GetCell()->GetVideoSizeRect().size();
    if (!area.isEmpty() && !picture.isEmpty()) {
        search.dLeft = area.left() / picture.width();
        search.dRight = area.right() / picture.width();
        search.dTop = area.top() / picture.height();
        search.dBottom = area.bottom() / picture.height();
    }
    pControl->StartSmartSearch(search);
}

/// The site finds motion in rectangles: an area is searched by the rectangle around it, and a line by a narrow band
/// along it, in which whatever crosses the line moves.
SmartSearchParam_t SearchOfRule(const MonitorUI::MixLineSearchRule_t& rule)
{
    SmartSearchParam_t search;
    if (rule.points.isEmpty())
        return search;
    QRect bounds(rule.points.first(), rule.points.first());
    for (const QPoint& point : qAsConst(rule.points))
        bounds |= QRect(point, point);
    constexpr int Grid = 8192;
    constexpr int LineBand = Grid / 25; // 4 % of the picture on each side of the line
    constexpr int LineRuleKind = 1;
    if (rule.iRuleKind == LineRuleKind)
        bounds.adjust(-LineBand, -LineBand, LineBand, LineBand);
    bounds &= QRect(0, 0, Grid + 1, Grid + 1);
    search.dLeft = bounds.left() / double(Grid);
    search.dTop = bounds.top() / double(Grid);
    search.dRight = bounds.right() / double(Grid);
    search.dBottom = bounds.bottom() / double(Grid);
    return search;
}

void CPlaybackView::SearchDrawnRule(int iWndIndex)
{
    CPlaybackWnd* pWnd = Manager().GetPlaybackWnd(iWndIndex);
    CPlaybackControl* pControl = Manager().GetPlaybackControl(iWndIndex);
    if (!pWnd || !pControl)
        return;
    MonitorUI::MixLineSearchRule_t rule;
    pWnd->GetMixLineCoverShape(rule);
    if (!rule.points.isEmpty())
        pControl->StartSmartSearch(SearchOfRule(rule));
}

void CPlaybackView::OnControlEvent(int iWndIndex, Control_GeneralEvent_e eEvent, const QVariant& param1)
{
    const CPlaybackControl* pControl = Manager().GetPlaybackControl(iWndIndex);
    if (!pControl || eEvent != PlaybackCtrlEvent_RecordQueryResult
        || param1.value<RecordQueryResultInfo_t>().eKind != RecordDataNotice_e::SmartSearch)
        return;
    for (const Record_Info& motion : pControl->GetSmartSearchResult())
        Player().OnSetTimeProgress(iWndIndex, RecordType_e::Motion, motion.tBegin, motion.tEnd);
}

} // namespace Pages
