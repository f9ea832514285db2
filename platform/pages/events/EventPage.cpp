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
#include "widgets/WyItemViews.h"

#include <QBoxLayout>
#include <QJsonDocument>
#include <QScrollArea>
#include <QTabWidget>
#include <algorithm>

namespace Pages {

using namespace MonitorUI;

namespace {

constexpr int ListWidth = 560;
constexpr int TimeWidth = 160;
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
    m_pTable->setFixedWidth(ListWidth);
    m_pTable->setColumnWidth(CAlarmListModel::TimeColumn, std::max(TimeWidth, m_pTable->ColumnWidthFor(TimeSample)));
    m_pTable->setColumnWidth(CAlarmListModel::LevelColumn, 80);
    m_pTable->setColumnWidth(CAlarmListModel::TypeColumn, 170);
    connect(m_pTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CEventPage::ShowCurrentAlarm);

    auto* pBody = new QWidget;
    QBoxLayout* pLayout = MakeRow(PaneSpacing, pBody);
    pLayout->addWidget(m_pTable);
    pLayout->addWidget(BuildDetailPanes(), 1);
    LayOutWithHeading(pBody);
    ShowCurrentAlarm();

    Vicore::CAlarmCenterForUI& alarms = Vicore::CAlarmCenterForUI::Instance();
    connect(&alarms, &Vicore::CAlarmCenterForUI::sgnAlarmEvent, this, &CEventPage::OnAlarmEvent);
    alarms.Init();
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
    m_pRecord->CreateAlarmCard(AlarmCard_e::Detail);
    m_pRecord->Init(Facade());
    m_pSnapshots->Init(Facade());
    m_pSnapshots->SetDownloadEnabled(false);

    auto* pRecordArea = new QScrollArea;
    pRecordArea->setFrameShape(QFrame::NoFrame);
    pRecordArea->setWidgetResizable(true);
    pRecordArea->setWidget(m_pRecord);
    m_pRecord->setContentsMargins(PaneSpacing, PaneSpacing, PaneSpacing, PaneSpacing);
    m_pTabs->addTab(m_pSnapshots, tr("Snapshot"));
    m_pTabs->addTab(pRecordArea, tr("Details"));
    m_pTabs->addTab(m_pLayer, tr("Layer Info"));

    connect(m_pDetail, &CEventInfoDetailWnd::sgnLayerInfo, this, [this](const EntranceAlarmInfoParam& stuParking) {
        m_pLayer->SetLayerInfo(stuParking, m_iShownSessionId);
        m_pTabs->setTabVisible(m_pTabs->indexOf(m_pLayer), true);
    });
    connect(m_pSnapshots, &CEventInfoCaptureWnd::sgnAlarmPicDownloadFinish, this,
            [this](const AlarmPic_t& stuPicture) { m_pictureFiles[stuPicture.strUrl] = stuPicture.strFilePath; });
    connect(m_pSnapshots, &CEventInfoCaptureWnd::sgnDownloadPicToLocalEx, this,
            [this](const QString& strUrl) { CThumbViewer::SavePictureAs(m_pictureFiles.value(strUrl)); });

    auto* pPanes = new QWidget;
    pPanes->setObjectName("wgtAlarmPanes");
    QBoxLayout* pLayout = MakeColumn(0, pPanes);
    pLayout->addWidget(m_pDetail, 2);
    pLayout->addWidget(m_pTabs, 3);
    return pPanes;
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
    m_pictureFiles.clear();
    m_pLayer->ClearLayer();
    m_pTabs->setTabVisible(m_pTabs->indexOf(m_pLayer), false);

    const QModelIndex current = m_pTable->currentIndex();
    m_pDetail->setVisible(current.isValid());
    if (!current.isValid())
        return;
    const AlarmDetailInfo_t stuAlarm = m_pAlarms->At(current.row());
    m_iShownSessionId = stuAlarm.iSessionID;
    ShowAlarm(m_pDetail, stuAlarm);
    ShowAlarm(m_pRecord, stuAlarm);
    m_pSnapshots->SetAlarmPictures(stuAlarm);
}

} // namespace Pages
