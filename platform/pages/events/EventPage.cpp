#include "pages/events/EventPage.h"

#include "EventCenterUI/UI/Common/ExtendView/ExtendViews.h"
#include "MonitorUI/UI/EventInfoView/Detail/AlarmRowTexts.h"
#include "MonitorUI/UI/EventInfoView/EventInfoCaptureWnd.h"
#include "MonitorUI/UI/EventInfoView/EventInfoDetailWnd.h"
#include "MonitorUI/UI/EventInfoView/Map/EventInfoLayerWnd.h"
#include "MonitorUI/UI/EventInfoView/ThumbViewer.h"
#include "facade/UIPluginMessage.h"
#include "facade/events/AlarmCenterForUI.h"
#include "pages/events/AlarmListModel.h"
#include "widgets/WyEmptyPage.h"
#include "widgets/WyItemViews.h"

#include <QBoxLayout>
#include <QEvent>
#include <QJsonDocument>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

namespace Pages {

using namespace MonitorUI;

namespace {

constexpr int WidestList = 560;
constexpr int NarrowestList = 440;
constexpr int TimeWidth = 160;
constexpr int LevelWidth = 80;
/// Of what the time and the level leave, the type's share at the widest list; the source takes the rest.
constexpr int TypeShare = 170;
constexpr int SourceShare = 150;
/// The snapshot pane shows a picture, its strip and its buttons in this height, with the tab bar. On a 1280 x 800
/// screen it leaves the card all the height that the card allows its lines.
constexpr int LeastTabsHeight = 272;
/// The pictures of the person and vehicle cards, which the card scrolls into view when its title can stay in view.
constexpr const char* CardPictures[] = {"labPicLeft", "labPicRight", "lbFace", "lbCapture"};
/// As wide as any alarm time: digits have one width in every font the client uses.
constexpr auto TimeSample = "0000-00-00 00:00:00";
constexpr int PaneSpacing = 16;

void ShowAlarm(CEventInfoDetailWnd* pWindow, AlarmDetailInfo_t stuAlarm)
{
    const auto addView = [pWindow](int iType, const QString& strExtData, const std::string& strAlarmId) {
        if (CBaseExentAlarmInfo* pView = EventCenterUI::CreateExtendView(iType, strExtData)) {
            pView->SetAlarmId(strAlarmId);
            pWindow->AddExtendView(pView);
        }
    };

    CompleteAlarmRow(stuAlarm);
    pWindow->SetAlarmInfo(stuAlarm);
    addView(stuAlarm.iAlarmType, stuAlarm.strExtData, stuAlarm.strAlarmCode.toStdString());
    for (const AlarmExtendFields_t& stuPart : stuAlarm.stuCombination.alarmConfigurations)
        addView(stuPart.alarmTypeId, QString::fromStdString(stuPart.extData), stuPart.combinationAlarmCode);
}

} // namespace

int CEventPage::ListWidthFor(int iBodyWidth)
{
    return std::clamp(iBodyWidth * 2 / 5, NarrowestList, WidestList);
}

int CEventPage::CardHeightFor(int iPanesHeight, int iCardMost)
{
    const int iLeast = iPanesHeight * 2 / 5;
    return std::clamp(iCardMost, iLeast, std::max(iLeast, iPanesHeight - LeastTabsHeight));
}

int CEventPage::CardScrollFor(int iViewHeight, int iTitleTop, int iPicturesBottom)
{
    return std::clamp(iPicturesBottom - iViewHeight, 0, std::max(0, iTitleTop));
}

MODULE_PAGE(CEventPage, "EventCenter")

CEventPage::CEventPage(const PageContext_t& context, QWidget* parent)
    : CPage(context, parent),
      m_pAlarms(new CAlarmListModel(this)),
      m_pTable(new WYGUI::WyTableView),
      m_pTabs(new QTabWidget),
      m_pDetail(new CEventInfoDetailWnd),
      m_pRecord(new CEventInfoDetailWnd),
      m_pSnapshots(new CEventInfoCaptureWnd),
      m_pLayer(new CEventInfoLayerWnd)
{
    m_pTable->setObjectName("tableAlarms");
    m_pTable->setModel(m_pAlarms);
    m_pTable->setFixedWidth(WidestList);
    m_pTable->setColumnWidth(CAlarmListModel::TimeColumn, std::max(TimeWidth, m_pTable->ColumnWidthFor(TimeSample)));
    m_pTable->setColumnWidth(CAlarmListModel::LevelColumn, LevelWidth);
    m_pTable->setColumnWidth(CAlarmListModel::TypeColumn, TypeShare);
    connect(m_pTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CEventPage::ShowCurrentAlarm);

    m_pBody = new QWidget;
    QBoxLayout* pLayout = MakeRow(PaneSpacing, m_pBody);
    pLayout->addWidget(m_pTable);
    pLayout->addWidget(BuildDetailPanes(), 1);
    m_pNoEvents = new WYGUI::WyEmptyPage;
    m_pNoEvents->setObjectName("wgtNoEvents");
    m_pNoEvents->SetText(tr("No events"));
    pLayout->addWidget(m_pNoEvents, 1);
    LayOutWithHeading(m_pBody);
    m_pBody->installEventFilter(this);
    m_pPanes->installEventFilter(this);
    ShowCurrentAlarm();

    Vicore::CAlarmCenterForUI& alarms = Vicore::CAlarmCenterForUI::Instance();
    connect(&alarms, &Vicore::CAlarmCenterForUI::sgnAlarmEvent, this, &CEventPage::OnAlarmEvent);
    alarms.Init();
    ListEarlierAlarms();
    // A site that logs in later.
    connect(&alarms, &Vicore::CAlarmCenterForUI::SignalSiteListened, this,
            [this](int iSessionId) { ListEarlierAlarms(iSessionId); });
}

CEventPage::~CEventPage()
{
    Vicore::CAlarmCenterForUI::Instance().UnInit();
    m_pSnapshots->UnInit();
    m_pDetail->UnInit();
    m_pRecord->UnInit();
}

QWidget* CEventPage::BuildDetailPanes()
{
    m_pDetail->CreateAlarmCard(AlarmCard_e::RealTime);
    m_pDetail->SetShowMode(AlarmShowMode_e::DetailPane);
    m_pDetail->Init(Facade());
    m_pDetail->SetCardEmapParam(this);
    m_pDetail->SetCardMapVisible(true);
    // The lines grow when a person's or a vehicle's record comes in.
    m_pCardLines = m_pDetail->findChild<QScrollArea*>("scrollArea");
    if (m_pCardLines && m_pCardLines->widget())
        m_pCardLines->widget()->installEventFilter(this);
    m_pRecord->CreateAlarmCard(AlarmCard_e::Detail);
    m_pRecord->Init(Facade());
    m_pSnapshots->Init(Facade());
    m_pSnapshots->SetDownloadEnabled(false);

    auto* pRecordArea = new QScrollArea;
    pRecordArea->setFrameShape(QFrame::NoFrame);
    pRecordArea->setWidgetResizable(true);
    // The record's window sizes its card to itself and has no layout: a holder keeps the spacing around it, and the
    // window is kept as tall as its card's lines, so that a long record scrolls whole.
    auto* pRecordHolder = new QWidget;
    QBoxLayout* pRecordLayout = MakeColumn(0, pRecordHolder);
    pRecordLayout->setContentsMargins(PaneSpacing, PaneSpacing, PaneSpacing, PaneSpacing);
    pRecordLayout->addWidget(m_pRecord);
    pRecordArea->setWidget(pRecordHolder);
    m_pRecord->installEventFilter(this);
    m_pTabs->addTab(m_pSnapshots, tr("Snapshot"));
    m_pTabs->addTab(pRecordArea, tr("Details"));
    // The layer view is taller than the room a small screen leaves below the card, and would make the whole
    // page taller than the window; it scrolls instead.
    m_pLayerArea = new QScrollArea;
    m_pLayerArea->setFrameShape(QFrame::NoFrame);
    m_pLayerArea->setWidgetResizable(true);
    m_pLayerArea->setWidget(m_pLayer);
    m_pTabs->addTab(m_pLayerArea, tr("Layer Info"));

    connect(m_pDetail, &CEventInfoDetailWnd::sgnLayerInfo, this, [this](const EntranceAlarmInfoParam& stuParking) {
        m_pLayer->SetLayerInfo(stuParking, m_iShownSessionId);
        m_pTabs->setTabVisible(m_pTabs->indexOf(m_pLayerArea), true);
    });
    // The pane knows the cache file of every picture it shows, also of one that an earlier view had fetched.
    connect(m_pSnapshots, &CEventInfoCaptureWnd::sgnDownloadPicToLocalEx, this,
            [this](const QString& strUrl) { CThumbViewer::SavePictureAs(m_pSnapshots->GetLocalPathOf(strUrl)); });

    m_pPanes = new QWidget;
    m_pPanes->setObjectName("wgtAlarmPanes");
    // A gap keeps the tabs apart from the card, whose lines scroll under its own lower edge.
    QBoxLayout* pLayout = MakeColumn(PaneSpacing, m_pPanes);
    pLayout->addWidget(m_pDetail);
    pLayout->addWidget(m_pTabs, 1);
    return m_pPanes;
}

bool CEventPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == m_pBody || watched == m_pPanes))
        LayOutPanes();
    // Its card's lines change as the person's record and the extra fields come in.
    if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) && watched == m_pRecord)
        FitRecord();
    // Nested layouts place the pictures after the lines have their new size.
    if (event->type() == QEvent::Resize && m_pCardLines && watched == m_pCardLines->widget())
        QTimer::singleShot(0, this, &CEventPage::BringCardPicturesIntoView);
    return CPage::eventFilter(watched, event);
}

/// On a narrow page the list gives up width to the card and its map, down to a width that still shows the four
/// columns. Every alarm's card is as high as the card allows its lines, while the snapshot pane keeps enough for a
/// picture, and never less than two fifths of the height: so the tabs and the map stay in place from one alarm to the
/// next, and a card with more lines scrolls them.
void CEventPage::LayOutPanes()
{
    const int iListWidth = ListWidthFor(m_pBody->width());
    if (m_pTable->width() != iListWidth || m_pTable->maximumWidth() != iListWidth)
        m_pTable->setFixedWidth(iListWidth);
    const int iShared = iListWidth - m_pTable->columnWidth(CAlarmListModel::TimeColumn) - LevelWidth;
    m_pTable->setColumnWidth(CAlarmListModel::TypeColumn, iShared * TypeShare / (TypeShare + SourceShare));

    const QWidget* pLines = m_pDetail->findChild<QWidget*>("wgtAlarmInfo");
    const int iHeight = CardHeightFor(m_pPanes->height(), pLines ? pLines->maximumHeight() : m_pDetail->height());
    if (m_pDetail->maximumHeight() != iHeight)
        m_pDetail->setFixedHeight(iHeight);
    QTimer::singleShot(0, this, &CEventPage::BringCardPicturesIntoView);
}

/// A card whose pictures end a little below its lower edge shows them whole in place of its upper margin, so that
/// on a small screen the title, the first lines and the pictures are all in view. The user may scroll back.
void CEventPage::BringCardPicturesIntoView()
{
    const QWidget* pLines = m_pCardLines ? m_pCardLines->widget() : nullptr;
    const QWidget* pTitle = pLines ? pLines->findChild<QWidget*>("wgtAlarmType") : nullptr;
    if (!pTitle)
        return;
    int iPicturesBottom = 0;
    for (const char* pszName : CardPictures) {
        for (const QWidget* pPicture : pLines->findChildren<QWidget*>(pszName)) {
            if (pPicture->isVisibleTo(pLines))
                iPicturesBottom = std::max(iPicturesBottom, pPicture->mapTo(pLines, QPoint(0, pPicture->height())).y());
        }
    }
    QScrollBar* pBar = m_pCardLines->verticalScrollBar();
    const int iScroll =
        CardScrollFor(m_pCardLines->viewport()->height(), pTitle->mapTo(pLines, QPoint()).y(), iPicturesBottom);
    if (pBar->value() < iScroll)
        pBar->setValue(iScroll);
}

void CEventPage::FitRecord()
{
    const int iHeight = m_pRecord->GetDetailHeight();
    if (m_pRecord->minimumHeight() != iHeight)
        m_pRecord->setMinimumHeight(iHeight);
}

void CEventPage::ShowPage(const QString&, const QString& strText, const QVariant&)
{
    JumpToAlarm(strText);
}

void CEventPage::OnEvent(int iEvent, const QVariant& first, const QVariant& second)
{
    if (iEvent == Vicore::PluginEvent::SwitchMenu && first.toStringList().contains(WidgetId()))
        JumpToAlarm(second.toString());
}

void CEventPage::OnSiteRemoved(int iSessionId)
{
    m_pAlarms->RemoveSession(iSessionId);
}

void CEventPage::showEvent(QShowEvent* event)
{
    CPage::showEvent(event);
    if (!m_pTable->currentIndex().isValid())
        m_pTable->setCurrentIndex(m_pAlarms->index(0, 0));
}

void CEventPage::OnAlarmEvent(const Vicore::CAlarmEvent* pEvent)
{
    if (pEvent->GetEventInfo().eState == AlarmLogical::AlarmState_e::Cleared)
        return;
    m_pAlarms->Add(MakeAlarmRow(pEvent->GetEventInfo()));
    if (isVisible() && !m_pTable->currentIndex().isValid())
        m_pTable->setCurrentIndex(m_pAlarms->index(0, 0));
}

void CEventPage::ListEarlierAlarms(std::optional<int> session)
{
    std::vector<AlarmDetailInfo_t> earlier;
    for (const AlarmLogical::AlarmInfo_t& alarm :
         Vicore::CAlarmCenterForUI::Instance().GetAlarmHistory(CAlarmListModel::Capacity, session)) {
        if (alarm.eState != AlarmLogical::AlarmState_e::Cleared)
            earlier.push_back(MakeAlarmRow(alarm));
    }
    m_pAlarms->AddEarlier(earlier);
    if (isVisible() && !m_pTable->currentIndex().isValid())
        m_pTable->setCurrentIndex(m_pAlarms->index(0, 0));
}

void CEventPage::JumpToAlarm(const QString& strJump)
{
    // A page that the jump opens is given the text without its outer braces.
    const QString strJson = strJump.trimmed().startsWith('{') ? strJump : '{' + strJump + '}';
    const QString strCode = QJsonDocument::fromJson(strJson.toUtf8())["extentData"]["query"]["alarmCode"].toString();
    if (const int iRow = m_pAlarms->RowOf(strCode); iRow >= 0)
        m_pTable->setCurrentIndex(m_pAlarms->index(iRow, 0));
}

void CEventPage::ShowCurrentAlarm()
{
    m_pDetail->ClearAlarmInfo();
    m_pRecord->ClearAlarmInfo();
    m_pSnapshots->CloseThumbViewer();
    m_pSnapshots->ClearAlarmPictures();
    m_pLayer->ClearLayer();
    m_pTabs->setTabVisible(m_pTabs->indexOf(m_pLayerArea), false);

    // Without an alarm to show, the panes would be an empty card and an empty picture.
    const QModelIndex current = m_pTable->currentIndex();
    m_pPanes->setVisible(current.isValid());
    m_pNoEvents->setVisible(!current.isValid());
    if (!current.isValid())
        return;
    const AlarmDetailInfo_t stuAlarm = m_pAlarms->At(current.row());
    m_iShownSessionId = stuAlarm.iSessionID;
    ShowAlarm(m_pDetail, stuAlarm);
    ShowAlarm(m_pRecord, stuAlarm);
    m_pSnapshots->SetAlarmPictures(stuAlarm);
    if (m_pCardLines)
        m_pCardLines->verticalScrollBar()->setValue(0);
    LayOutPanes();
    FitRecord();
}

} // namespace Pages
