#include "pages/monitor/LiveView.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/Control/PreviewTourControl.h"
#include "WindowModule/WindowManager/AreaViewInfo.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/ResultCode.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyCustomDialog.h"
#include "widgets/WyLabels.h"
#include "widgets/WyLineEdit.h"

#include <QBoxLayout>

namespace Pages {

using namespace WindowModule;
using GroupLogical::ChannelKind_e;

namespace {

constexpr int MaxViewNameLength = 64;

RMX::Change_WndInfo_t SplitOf(const CWindowContain& grid)
{
    WndSplitLayout_t layout;
    grid.GetSplitLayout(layout);
    if (layout.count != grid.GetWndCount())
        return {grid.GetWndCount(), 0, 0, {}};
    return {layout.count, layout.rows, layout.cols, layout.Windows()};
}

bool FitsEditor(const RMX::Change_WndInfo_t& split)
{
    const QRect grid(0, 0, split.iCols, split.iRows);
    return !grid.isEmpty() && split.iRows <= MaxSplitDimension && split.iCols <= MaxSplitDimension
           && std::all_of(split.vecWindows.begin(), split.vecWindows.end(),
                          [&](auto& wnd) { return grid.contains(wnd); });
}

} // namespace

// Views

void CLiveView::ApplySplit(const RMX::Change_WndInfo_t& split)
{
    Grid().RestoreShowAll();
    if (FitsEditor(split)) {
        if (const auto layout = WndSplitLayout_t::Make(split.iRows, split.iCols, split.vecWindows); layout.IsValid())
            return Player().SetCustomSplit(layout);
    }
    Player().SetSplitCount(split.iWndCount, true);
}

void CLiveView::OpenItems(const std::map<int, RMX::WndChannel_Info_t>& items)
{
    for (const auto& [iWndIndex, item] : items) {
        if (item.bAlarmWnd)
            Manager().SetAlarmWnd(iWndIndex, true);
        if (item.strId.empty())
            continue;
        const int iSessionId = item.iSessionId > 0 ? item.iSessionId : Manager().GetSessionOfSite(item.strSiteName);
        const QString strId = QString::fromStdString(item.strId);
        // A map that is gone says so in its window.
        if (item.iCode == RMX::ViewItem_Emap)
            Manager().OpenEMapInWnd(iWndIndex, strId, {}, false, iSessionId);
        else if (item.iCode == RMX::ViewItem_EmapSecondKind)
            Manager().LocateChannelInWnd(iWndIndex, {strId, iSessionId});
        else if (item.iCode == RMX::ViewItem_WebPages)
            OpenWebPages(iWndIndex, strId);
        else
            Open(iWndIndex, {strId, iSessionId}, item.iStreamType);
    }
}

void CLiveView::ShowView(const GroupLogical::View_t& view)
{
    CloseAll();
    ApplySplit(view.split);
    OpenItems(view.mapWindows);
}

int CLiveView::SaveView(const QString& strName)
{
    AreaViewInfo_t area;
    const auto pViews = Facade()->GetGroupManager()->GetViewSource();
    if (!pViews || Manager().GetAreaViewInfoStrict(area) != WndResult_Ok)
        return ResultCode::Failed;

    GroupLogical::View_t view{{}, strName.toStdString(), SplitOf(Grid()), {}};
    for (const auto& [iWndIndex, items] : area.items)
        view.mapWindows[iWndIndex] = items.front();
    const int iResult = pViews->SaveView(view);
    if (iResult == ResultCode::Success)
        emit SignalViewSaved();
    return iResult;
}

void CLiveView::AskViewName()
{
    auto* pDialog = new WYGUI::WyCustomDialog(WYGUI::WyCustomDialog::OkCancel, &Grid());
    pDialog->setAttribute(Qt::WA_DeleteOnClose);
    pDialog->setFixedWidth(400);
    pDialog->SetTitle(tr("Save View"));
    auto* pName = new WYGUI::WyLineEdit;
    pName->setObjectName("edtViewName");
    pName->setMaxLength(MaxViewNameLength);

    auto* pColumn = new QVBoxLayout(pDialog->GetCentralWidget());
    pColumn->setContentsMargins(24, 12, 24, 24);
    pColumn->addWidget(new WYGUI::WyTitleLabel(tr("View Name")));
    pColumn->addWidget(pName);

    connect(pDialog, &WYGUI::WyCustomDialog::SignalOkButtonClicked, this, [this, pDialog, pName] {
        if (pName->text().trimmed().isEmpty())
            return pName->showErrorHint(tr("Please enter a name."));
        if (const int iResult = SaveView(pName->text().trimmed()))
            return pName->showErrorHint(Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to save the view."), iResult));
        pDialog->accept();
    });
    pDialog->open();
    pName->setFocus();
}

// Tours

CPreviewTourControl& CLiveView::Tour() const
{
    return *Manager().GetTourControl();
}

void CLiveView::CreateTourBar()
{
    m_pTourBar = new QFrame;
    m_pTourBar->setObjectName("tourBar");
    m_pTourLabel = new QLabel;
    m_pTourLabel->setObjectName("lbTour");
    m_pTourLabel->setTextFormat(Qt::PlainText);
    auto* pRow = new QHBoxLayout(m_pTourBar);
    pRow->setContentsMargins(12, 0, 0, 0);
    pRow->setSpacing(0);
    pRow->addWidget(m_pTourLabel);
    pRow->addSpacing(8);
    StripRow().addWidget(m_pTourBar, 0, Qt::AlignVCenter);

    const auto add = [&](const char* szName, const QString& strTip, const char* szIcon, auto command) {
        QAbstractButton* pButton = NewIconButton(szName, strTip, szIcon);
        pRow->addWidget(pButton);
        connect(pButton, &QAbstractButton::clicked, this, command);
        return pButton;
    };
    add("btnTourPrevious", tr("Previous Page"), "20_video_presection.svg", [this] { Tour().QueryTourValueA(); });
    m_pPauseTour = add("btnTourPause", tr("Pause Tour"), "20_video_pause.svg",
                       [this] { Tour().IsTourActive() ? Tour().PauseTour() : Tour().ResumeTour(); });
    add("btnTourNext", tr("Next Page"), "20_video_nextsection.svg", [this] { Tour().QueryTourValueB(); });
    add("btnTourStop", tr("Stop Tour"), "20_video_stop.svg", [this] { Tour().StopTour(); });
    m_pTourBar->hide();

    // The steps come from a logic thread, and the last ones may arrive after a stop.
    connect(&Tour(), &CWndControl::SignalControlGeneralEvent, this, &CLiveView::UpdateTourBar);
    connect(&Tour(), &CPreviewTourControl::sgnTourCloseVecWnd, this, [this](const std::vector<int>& indexes) {
        for (const int iWndIndex : Tour().HasTour() ? indexes : std::vector<int>())
            Player().CloseVideoInWnd(iWndIndex);
    });
    connect(&Tour(), &CPreviewTourControl::sgnTourChangeWnd, this, [this](const RMX::Change_WndInfo_t& split) {
        if (Tour().HasTour())
            ApplySplit(split);
    });
    connect(&Tour(), &CPreviewTourControl::sgnTourOpenWnd, this,
            [this](const std::map<int, RMX::WndChannel_Info_t>& items, const QString&, int iPageCount, int iPage) {
                if (!Tour().HasTour())
                    return;
                OpenItems(items);
                m_pTourLabel->setText(
                    QString("%1   %2 / %3").arg(m_strTourName, QString::number(iPage), QString::number(iPageCount)));
            });
}

void CLiveView::UpdateTourBar()
{
    const bool bRunning = Tour().IsTourActive();
    m_pTourBar->setVisible(Tour().HasTour());
    m_pPauseTour->setToolTip(bRunning ? tr("Pause Tour") : tr("Resume Tour"));
    static_cast<WYGUI::WyGhostButton*>(m_pPauseTour)
        ->SetBackgroundImage(RMX::IconPath(bRunning ? "20_video_pause.svg" : "20_video_play.svg"));
}

void CLiveView::OnTourStarted(int iResult, const QString& strName)
{
    m_strTourName = strName;
    m_pTourLabel->setText(strName);
    UpdateTourBar();
    if (iResult != WndResult_Ok)
        Notify(Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to start the tour."), iResult));
}

void CLiveView::StartChannelTour(const std::vector<Vicore::TreeChannel_t>& channels, int iSeconds)
{
    // A till without cameras has nothing to show, and would only stop every round to say so.
    std::vector<TourChannel_t> stops;
    for (const Vicore::TreeChannel_t& channel : channels) {
        const SiteChannelInfo_t site{QString::fromStdString(channel.strChannelId), channel.iSessionId};
        const auto eKind = KindOf(site);
        if (eKind == ChannelKind_e::Pos && Manager().GetLinkedChannels(site).empty())
            continue;
        stops.push_back({channel.strChannelId, channel.iSessionId, int(eKind)});
    }
    OnTourStarted(Manager().StartChannelTourInArea(stops, iSeconds, CWindowManager::AutoStream), tr("Channel Tour"));
}

void CLiveView::StartViewTour(const std::vector<std::string>& viewIds, int iSeconds)
{
    OnTourStarted(Manager().StartViewTour(viewIds, iSeconds), tr("View Tour"));
}

void CLiveView::StartTourPlan(int iPlanId)
{
    int iCycleSeconds = 0;
    QString strName;
    const int iResult = Manager().StartTourByIdInArea(iPlanId, &iCycleSeconds, &strName);
    OnTourStarted(iResult, strName);
}

} // namespace Pages
