#include "pages/monitor/PlayerView.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "base/Log.h"
#include "facade/playback/PlaybackProgressModule.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyMessageNotify.h"

#include <QBoxLayout>

#include <algorithm>

namespace Pages {

using namespace MonitorUI;
using namespace WindowModule;

namespace {
constexpr int FirstSplit = 4;
constexpr int StripHeight = 44;
constexpr int IconBtnSize = 32;
} // namespace

CPlayerView::CPlayerView(Vicore::CInterfaceSetManager* pFacade, const CWindowConfig& config, QWidget* pParent)
    : QWidget(pParent),
      m_pFacade(pFacade),
      m_pStrip(new QFrame(this)),
      m_pStripRow(new QHBoxLayout),
      m_pPlayer(new CPlayerWnd(this))
{
    m_pStrip->setObjectName("playerStrip");
    m_pStrip->setFixedHeight(StripHeight);
    m_pStripRow->setSpacing(4);
    auto* pRow = new QHBoxLayout(m_pStrip);
    pRow->setContentsMargins(8, 0, 8, 0);
    pRow->addLayout(m_pStripRow);
    pRow->addStretch();
    QAbstractButton* pCloseAll = AddStripButton("btnCloseAll", tr("Close All"), "20_general_cross.svg");
    m_pStripRow->removeWidget(pCloseAll);
    pRow->addWidget(pCloseAll);

    auto* pColumn = new QVBoxLayout(this);
    pColumn->setContentsMargins({});
    pColumn->setSpacing(0);
    pColumn->addWidget(m_pStrip);
    pColumn->addWidget(m_pPlayer, 1);
    setFocusProxy(m_pPlayer);

    m_pPlayer->SetWindowConfig(config);
    m_pPlayer->UpdateBarLayout();
    m_pPlayer->SetInterfaceSetManager(pFacade);
    m_pPlayer->SetSplitCount(FirstSplit, true);
    // This settles which of its own buttons the control bar keeps.
    m_pPlayer->UpdatePlayCtrlBar();
    AddSplitButtons();

    connect(pCloseAll, &QAbstractButton::clicked, this, &CPlayerView::CloseAll);
    connect(m_pPlayer, &CPlayerWnd::SignalWndGeneralEvent, this, &CPlayerView::OnWndEvent);
    connect(m_pPlayer, &CPlayerWnd::SignalFullScreenChanged, this, &CPlayerView::OnFullScreenChanged);
    connect(m_pPlayer, &CPlayerWnd::SignalWndSplitChanged, &Manager(), &CWindowManager::ApplyStreamBySplit);
    connect(&Manager(), &CWindowManager::sgnManagerEvent, this, &CPlayerView::OnManagerEvent);
}

CPlayerView::~CPlayerView()
{
    // The derived view is gone, and must hear no more.
    m_pPlayer->disconnect(this);
    Manager().disconnect(this);
    if (QObject* pProgress = m_pPlayer->GetProgressModule())
        pProgress->disconnect(this);
    m_pPlayer->StopAllWindows(false, false);
    m_pPlayer->UnInit();
}

CWindowContain& CPlayerView::Grid() const
{
    return *Manager().GetWindowContain();
}

// Buttons

QAbstractButton* CPlayerView::NewIconButton(const char* szName, const QString& strToolTip, const char* szIcon)
{
    auto* pButton = new WYGUI::WyGhostButton;
    pButton->setObjectName(szName);
    pButton->setToolTip(strToolTip);
    pButton->setAccessibleName(strToolTip);
    pButton->setFixedSize(IconBtnSize, IconBtnSize);
    pButton->setFocusPolicy(Qt::TabFocus); // a click leaves the keys with the player
    pButton->SetBackgroundImage(RMX::IconPath(szIcon));
    return pButton;
}

QAbstractButton* CPlayerView::AddStripButton(const char* szName, const QString& strText, const char* szIcon)
{
    auto* pButton = new WYGUI::WyGhostButton(strText);
    pButton->setObjectName(szName);
    pButton->setFocusPolicy(Qt::TabFocus);
    pButton->SetBackgroundImage(RMX::IconPath(szIcon));
    m_pStripRow->addWidget(pButton);
    return pButton;
}

void CPlayerView::AddSplitButtons()
{
    static constexpr struct
    {
        int iCount;
        const char* szName;
        const char* szToolTip;
        const char* szIcon;
    } Splits[] = {
        {1, "btnSplit1", QT_TR_NOOP("1 Window"), "20_video_window_1.svg"},
        {4, "btnSplit4", QT_TR_NOOP("4 Windows"), "20_video_window_4.svg"},
        {9, "btnSplit9", QT_TR_NOOP("9 Windows"), "20_video_window_9.svg"},
        {16, "btnSplit16", QT_TR_NOOP("16 Windows"), "20_video_window_16.svg"},
    };
    const auto isPlainCount = [](int iCount) {
        return std::any_of(std::begin(Splits), std::end(Splits),
                           [iCount](const auto& split) { return split.iCount == iCount; });
    };
    for (const auto& split : Splits) {
        QAbstractButton* pButton = NewIconButton(split.szName, tr(split.szToolTip), split.szIcon);
        const int iCount = split.iCount;
        const auto mark = [this, pButton, iCount] { pButton->setChecked(Grid().GetWndCount() == iCount); };
        pButton->setCheckable(true);
        mark();
        connect(m_pPlayer, &CPlayerWnd::SignalWndSplitChanged, pButton, mark);
        connect(pButton, &QAbstractButton::clicked, this, [this, iCount] { m_pPlayer->SetSplitCount(iCount, true); });
        m_pPlayer->GetCtrlBar()->AddHostWidget(pButton, Qt::AlignRight);
    }

    // The chooser stands for every split that has no button of its own, such as 1+5, so that one button is always lit.
    QAbstractButton* pChooser = NewIconButton("btnSplitScreen", tr("Split Screen"), "20_video_customwindow.svg");
    const auto markChooser = [this, pChooser, isPlainCount] {
        pChooser->setChecked(!isPlainCount(Grid().GetWndCount()));
    };
    pChooser->setCheckable(true);
    markChooser();
    connect(m_pPlayer, &CPlayerWnd::SignalWndSplitChanged, pChooser, markChooser);
    // A click only opens the chooser; the split it leaves decides the light.
    connect(pChooser, &QAbstractButton::clicked, this, [this, pChooser, markChooser] {
        markChooser();
        m_pPlayer->ShowSplitChooser(pChooser);
    });
    m_pPlayer->GetCtrlBar()->AddHostWidget(pChooser, Qt::AlignRight);
}

void CPlayerView::CloseAll()
{
    m_pPlayer->StopAllWindows(false, false);
    Grid().ClearAllWndTips();
}

void CPlayerView::OnFullScreenChanged(bool bFullScreen)
{
    if (bFullScreen)
        return Grid().SetTopFloatWidget(m_pStrip, this);
    static_cast<QBoxLayout*>(layout())->insertWidget(0, m_pStrip);
    m_pStrip->show();
}

void CPlayerView::Notify(const QString& strText)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText);
}

// Opening

GroupLogical::ChannelKind_e CPlayerView::KindOf(const SiteChannelInfo_t& channel) const
{
    GroupLogical::ChannelInfo_t record;
    Manager().GetChannelRecord(channel.strChannelId, record, channel.iSessionID);
    return record.eKind;
}

void CPlayerView::GrowSplitTo(int iWndCount)
{
    if (iWndCount > Grid().GetWndCount())
        m_pPlayer->SetSplitCount(NormalSplitCountFor(iWndCount), true);
}

/// The first free one from the focus on; with none free, or with one enlarged, the focused one.
int CPlayerView::FindWndToOpen() const
{
    const int iFocused = std::max(0, Grid().GetCurWndIndex());
    const int iCount = Grid().GetShowModeValue() == ShowMode_All ? Grid().GetWndCount() : 0;
    for (int i = 0; i < iCount; ++i) {
        if (const int iWndIndex = (iFocused + i) % iCount; !Manager().IsWndBusy(iWndIndex, true))
            return iWndIndex;
    }
    return iFocused;
}

void CPlayerView::OpenChannels(const std::vector<Vicore::TreeChannel_t>& channels, int iWndIndex)
{
    if (channels.empty())
        return;

    std::vector<int> indexes{iWndIndex == NoWndIndex ? FindWndToOpen() : iWndIndex};
    for (int i = 0; i < MaxWndCount && indexes.size() < channels.size(); ++i) {
        if (i != indexes.front() && !Manager().IsWndBusy(i, true))
            indexes.push_back(i);
    }
    GrowSplitTo(*std::max_element(indexes.begin(), indexes.end()) + 1);
    Grid().SetFocusWnd(indexes.front());

    for (size_t i = 0; i < indexes.size(); ++i)
        OpenChannel(indexes[i], {QString::fromStdString(channels[i].strChannelId), channels[i].iSessionId});
    // The area reports once when the last of this video has gone.
    if (Manager().IsAnyVideoShown())
        Manager().SetHadVideo(true);
    m_pPlayer->setFocus();
}

// Events

void CPlayerView::OnWndEvent(int iWndIndex, Wnd_GeneralEvent_e eEvent, const QVariant& param1, const QVariant&)
{
    // A drop is answered once the drag has ended, as opening may replace the window that took it.
    if (eEvent == WndEvent_DropTreeNode) {
        QTimer::singleShot(0, this, [=] { OpenChannels(Vicore::DecodeTreeDrag(param1.toByteArray()), iWndIndex); });
    } else if (eEvent == WndEvent_ExchangeAcrossAreas) {
        TakeFromOtherArea(iWndIndex, param1.toULongLong());
    } else if (eEvent == WndEvent_CloseVideo) {
        Manager().HandleCloseWnd(iWndIndex, false);
    }
}

void CPlayerView::TakeFromOtherArea(int iWndIndex, quint64 uSourceToken)
{
    const CBaseWnd* pSource = CBaseWnd::FromDragToken(uSourceToken);
    for (QWidget* pWidget = pSource ? pSource->parentWidget() : nullptr; pWidget; pWidget = pWidget->parentWidget()) {
        // A playback cannot move, because its time axis would stay behind.
        const auto* pOther = qobject_cast<CPlayerView*>(pWidget);
        if (pOther && !pOther->Player().GetProgressModule() && !m_pPlayer->GetProgressModule()) {
            Manager().ExchangeWndWithManager(iWndIndex, pSource->GetWndIndex(), &pOther->Manager());
            return;
        }
    }
}

void CPlayerView::OnManagerEvent(Wnd_ManagerEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    switch (eEvent) {
    case ManagerEvent_EnlargeSplit:
        return GrowSplitTo(std::max(param1.toInt() + 1, param2.toInt()));
    case ManagerEvent_NoSubStream1:
    case ManagerEvent_NoSubStream2:
        return Notify(tr("Channel %1 has no sub stream, and plays its main stream.").arg(param1.toString()));
    case ManagerEvent_AlarmWndRefused:
        return Notify(tr("No more windows can be set as alarm windows."));
    case ManagerEvent_AllVideoClosed:
        KLOG_INFO("Area %d shows no video any more", Manager().GetAreaNumber());
        return;
    default:
        return;
    }
}

} // namespace Pages
