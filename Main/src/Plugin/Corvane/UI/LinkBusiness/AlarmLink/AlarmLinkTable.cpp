// The alarm table: one row per alarm source, at most ten, the newest at the bottom and current.

#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkLayout.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkRules.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoContent.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoWndDlg.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmInfoTableDlg.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmLinkCtrlWidget.h"
#include "MonitorUI/UI/EventInfoView/Detail/AlarmRowTexts.h"
#include "MonitorUI/UI/EventInfoView/EventInfoCaptureWnd.h"
#include "MonitorUI/UI/EventInfoView/EventInfoDetailWnd.h"
#include "MonitorUI/UI/EventInfoView/Map/AlarmMap.h"
#include "api/group/GroupManager.h"
#include "base/Log.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyPageCtrl.h"
#include "widgets/WyTabBars.h"

#include <QStackedWidget>
#include <QStandardItemModel>

namespace Corvane {

using namespace MonitorUI;
namespace Rules = AlarmLinkRules;

namespace {

// These values index the model's columns and the texts in Headers alike, so both must keep the
// same order. Under Qt::UserRole the cells carry the raw keys behind their texts; the alarm code
// in Column_Source is the key by which GetCurrentRow and RemoveAlarmRow tie a row to its alarm.
enum Column_e : int {
    Column_No = 0,
    Column_Time = 1,
    Column_Site = 2,
    Column_Source = 3,
    Column_Type = 4,
    Column_LinkedChannels = 5,
};
constexpr int HeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int SourceCodeRole = Qt::UserRole + 1;
constexpr int ExtDataRole = Qt::UserRole + 2;
// Has the same value as SourceCodeRole. The two do not clash because one is set in Column_Source
// and the other in Column_Type; setting both on one column would overwrite the first.
constexpr int SourceTypeRole = Qt::UserRole + 1;
/// The player of the pop-up's map pages.
constexpr int PopupEmapPlayerMode = 2;

// Translated in the content's own context, where the header row is filled.
const char* const Headers[] = {
    QT_TRANSLATE_NOOP("Corvane::QAlarmLinkVideoContent", "No."),
    QT_TRANSLATE_NOOP("Corvane::QAlarmLinkVideoContent", "Event Time"),
    QT_TRANSLATE_NOOP("Corvane::QAlarmLinkVideoContent", "Site Name"),
    QT_TRANSLATE_NOOP("Corvane::QAlarmLinkVideoContent", "Event Source"),
    QT_TRANSLATE_NOOP("Corvane::QAlarmLinkVideoContent", "Event Type"),
    QT_TRANSLATE_NOOP("Corvane::QAlarmLinkVideoContent", "Name of Linked Channel"),
};

} // namespace

// Called by Init once the local settings are read, since the table's column width depends on
// m_bShowZoneTime. The unique connections keep a second run from doubling the slots they lead to.
void QAlarmLinkVideoContent::InitContent()
{
    Ui_QAlarmLinkVideoContent& ui = *m_pUi;
    ui.m_pCaptureWnd->SetDownloadEnabled(false);

    // QT_TR_NOOP only marks the literals for the translation files; tr() looks up the text here,
    // at run time. The order of adding gives each tab its index, so it has to agree with the page
    // constants such as Page_Video.
    for (const char* szTab :
         {QT_TR_NOOP("Video"), QT_TR_NOOP("Snapshot"), QT_TR_NOOP("Map"), QT_TR_NOOP("Linkage Control")})
        ui.wgtTabbar->AddTab(tr(szTab));
    ui.wgtTabbar->SetCurrentTabIndex(Page_Video);
    ui.wgtTabbar->hide();
    // Connected after the first tab is chosen, so on the first run that selection does not yet
    // call OnTabbarChanged.
    connect(ui.wgtTabbar, &WYGUI::WyTabBar::SignalCurrentChanged, this, &QAlarmLinkVideoContent::OnTabbarChanged,
            Qt::UniqueConnection);

    InitAlarmTable();

    ui.wgtDetail->CreateAlarmCard(AlarmCard_e::RealTime);
    ui.wgtDetail->SetShowMode(AlarmShowMode_e::LinkagePopup);
    ui.wgtDetail->Init(m_pInterfaceSetManager);

    ui.wgtPageCtrl->SetTotalPage(2);
    connect(ui.wgtPageCtrl, &WYGUI::WyPageCtrl::sgnPageChange, this, &QAlarmLinkVideoContent::OnPageChanged,
            Qt::UniqueConnection);
    for (CAlarmMap* pMap : {ui.pageMapA, ui.pageMapB}) {
        pMap->Init(m_pInterfaceSetManager, CAlarmMap::PanelMode);
        pMap->SetEmapParam(this);
    }
    for (CAlarmMap* pMap : {ui.pageMapA, ui.pageMapB})
        pMap->InitEmapWnd(PopupEmapPlayerMode);

    connect(ui.wgtDetail, &CEventInfoDetailWnd::sgnLayerInfo, this, &QAlarmLinkVideoContent::OnUpdateLayerInfo,
            Qt::UniqueConnection);
    connect(ui.wgtDetail, &CEventInfoDetailWnd::sgnViewContactClicked, this,
            &QAlarmLinkVideoContent::OnViewContactClicked, Qt::UniqueConnection);

    ui.m_pCaptureWnd->Init(m_pInterfaceSetManager);
    ui.wgtLinkControl->SetInterfaceSetManager(m_pInterfaceSetManager);
    // Signal to signal: the panel's broadcast request leaves the pop-up as its own signal, without
    // a slot in between.
    connect(ui.wgtLinkControl, &CAlarmLinkCtrlWidget::SignalIPSpeakerBroadcast, this,
            &QAlarmLinkVideoContent::SignalIPSpeakerBroadcast, Qt::UniqueConnection);

    ui.btnLastAlarm->setIcon(QIcon(RMX::IconPath("20_general_triangulararrow_left.svg")));
    ui.btnNextAlarm->setIcon(QIcon(RMX::IconPath("20_general_triangulararrow_right.svg")));

    connect(GetVideoPanel(), &QAlarmLinkVideoWndDlg::signalDisarmRequested, this,
            &QAlarmLinkVideoContent::OnDisarmRequested, Qt::UniqueConnection);
    connect(GetVideoPanel(), &QAlarmLinkVideoWndDlg::signalBlockEvent, this, &QAlarmLinkVideoContent::OnBlockEvents,
            Qt::UniqueConnection);
    UpdateChangeAlarmButtons();
}

// Builds the model and the list dialog once. The filled rows and the connection at the end, which
// is not a unique one, rely on the early return when InitContent runs again.
void QAlarmLinkVideoContent::InitAlarmTable()
{
    if (m_pAlarmModel)
        return;
    // The pop-up is the model's parent and so owns it. It starts with no rows and one column per
    // header text, six in all.
    m_pAlarmModel = new QStandardItemModel(0, int(std::size(Headers)), this);
    for (int i = 0; i < int(std::size(Headers)); ++i) {
        // This lookup finds its text because Headers marks the literals with this class as their
        // translation context.
        m_pAlarmModel->setHeaderData(i, Qt::Horizontal, tr(Headers[i]), Qt::EditRole);
        m_pAlarmModel->setHeaderData(i, Qt::Horizontal, HeaderAlignment, Qt::TextAlignmentRole);
    }
    m_pAlarmTableDlg = new CAlarmInfoTableDlg(m_pUi->btnShowList);
    // The width depends on whether times are shown with their zone, a setting that Init reads
    // before it builds the content.
    m_pAlarmTableDlg->SetColumnWidth(m_bShowZoneTime);
    m_pAlarmTableDlg->SetModel(m_pAlarmModel);
    connect(m_pAlarmTableDlg, &CAlarmInfoTableDlg::SignalClicked, this,
            &QAlarmLinkVideoContent::OnAlarmInfoTableClicked);
}

// Finds the row of the current alarm by its code instead of keeping an index, because rows shift
// up when an older one is removed. Returns -1 when nothing is current, and also when the current
// alarm's row was left empty by InsertAlarmInfo, since that row holds no code to match.
int QAlarmLinkVideoContent::GetCurrentRow() const
{
    if (!m_pAlarmModel || m_strCurAlarmCode.isEmpty())
        return -1;
    for (int iRow = 0; iRow < m_pAlarmModel->rowCount(); ++iRow) {
        if (m_pAlarmModel->index(iRow, Column_Source).data(Qt::UserRole).toString() == m_strCurAlarmCode)
            return iRow;
    }
    return -1;
}

// Forgets which alarm is shown, with -1 standing for no type and no session. The rows, the stored
// records and the picture addresses stay, so an alarm that is no longer current can still be
// looked up.
void QAlarmLinkVideoContent::ClearCurrentAlarm()
{
    m_iCurAlarmType = -1;
    m_strCurAlarmCode.clear();
    m_strCurSourceCode.clear();
    m_llCurAlarmTime = 0;
    m_iCurSessionId = -1;
    m_stuDetailA = {};
    m_stuDetailB = {};
    m_stuPersonDetail = {};
    m_mapDownloadTask.clear();
}

// Copies only the identity of the alarm into the current fields. It has to follow
// ClearCurrentAlarm, which would blank these fields again.
void QAlarmLinkVideoContent::MakeCurrent(const AlarmRecord& stuAlarm)
{
    m_strCurAlarmCode = stuAlarm.strAlarmCode;
    m_llCurAlarmTime = stuAlarm.nAlarmTime;
    m_iCurSessionId = stuAlarm.iSessionID;
    m_iCurAlarmType = stuAlarm.iAlarmType;
    m_strCurSourceCode = stuAlarm.strSourceCode;
}

// Prefers the name that came with the alarm and asks the site's group only when there is none. The
// result is empty if the site has no group object or does not know the camera; FillRow then leaves
// the name out.
QString QAlarmLinkVideoContent::LinkedChannelName(const AlarmLogical::AlarmInfo_t::LinkVideo_t& stuVideo,
                                                  int iSessionId) const
{
    if (!stuVideo.strCameraName.empty())
        return QString::fromStdString(stuVideo.strCameraName);
    const auto pGroup = Vicore::GetGroup(m_pInterfaceSetManager, iSessionId);
    GroupLogical::ChannelInfo_t stuChannel;
    if (pGroup && pGroup->GetChannelInfoByCode(stuVideo.strCameraId, stuChannel))
        return QString::fromStdString(stuChannel.strName);
    return {};
}

// Takes an alarm into the table, makes it current and asks for its videos. The result is 0 only if
// the row was filled and the videos were requested. A -1 can mean two things: the alarm was turned
// away with nothing changed, or it is current and shown in the panes but without videos.
int QAlarmLinkVideoContent::InsertAlarmInfo(const AlarmRecord& stuAlarm)
{
    const QString& strCode = stuAlarm.strAlarmCode;
    // Turns away an alarm without a code, one that is already current and one whose code is
    // already stored, so a repeated notice neither moves a row nor restarts the videos.
    if (strCode.isEmpty() || strCode == m_strCurAlarmCode || m_mapAlarmInfo.contains(strCode) || !m_pAlarmModel)
        return -1;

    // One row per source, type and site.
    for (int iRow = 0; iRow < m_pAlarmModel->rowCount(); ++iRow) {
        // All three keys must agree, so the same source with another type, or the same source code
        // at another site, gets its own row. If the match is row 3 of six, that row goes and the
        // new alarm is appended at the bottom. The loop ends right after the removal because the
        // row indexes have shifted.
        if (m_pAlarmModel->index(iRow, Column_Source).data(SourceCodeRole).toString() == stuAlarm.strSourceCode
            && m_pAlarmModel->index(iRow, Column_Type).data(Qt::UserRole).toInt() == stuAlarm.iAlarmType
            && m_pAlarmModel->index(iRow, Column_Site).data(Qt::UserRole).toInt() == stuAlarm.iSessionID) {
            RemoveAlarmRow(iRow);
            break;
        }
    }
    // Checked after the replacement above: with a full table, a repeated source has already freed
    // a place and no other row is lost. Only a new source pushes out row 0, the oldest one.
    if (m_pAlarmModel->rowCount() == Rules::MaxAlarmRows)
        RemoveAlarmRow(0);
    const int iRow = m_pAlarmModel->rowCount();
    m_pAlarmModel->insertRow(iRow);

    // The reference points at the copy in the map, so the assignments below change the stored
    // record and not the caller's. The picture addresses come from what AddAlarmPicUrls has
    // gathered under this code so far.
    AlarmRecord& stuStored = m_mapAlarmInfo[strCode] = stuAlarm;
    stuStored.listPicUrl = GetAlarmPicUrls(strCode);
    // Whatever combination the caller's record carried is dropped and read anew for combined
    // events only. The flag is set last because the assignment from ReadCombination replaces the
    // whole structure.
    stuStored.stuCombination = {};
    if (stuStored.iCategoryId == AlarmLogical::AlarmCategory::CombinedEvent) {
        stuStored.stuCombination = ReadCombination(stuStored);
        stuStored.stuCombination.bCombined = true;
    }

    // The order matters: the old alarm's fields and views are emptied first, then the new alarm
    // becomes current, and only then are its details shown. Clearing any later would wipe what
    // MakeCurrent has just set.
    ClearCurrentAlarm();
    ResetDetailViews();
    activateWindow();
    MakeCurrent(stuStored);
    ShowAlarmDetail(stuStored);

    // From here on a failure leaves the new row empty: the alarm shows in the panes without its videos.
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetGroupManager()
        || !m_pInterfaceSetManager->GetUserManager())
        return -1;

    // Without the site's group object none of its cameras can be named or opened.
    const int iCount =
        Vicore::GetGroup(m_pInterfaceSetManager, stuStored.iSessionID) ? int(stuStored.vecLinkVideo.size()) : 0;
    // A count for which the rules have no split mode ends here, after the panes are filled but
    // before the row gets its texts and keys.
    const int iMode = Rules::SplitModeForLinkCount(iCount);
    if (iMode == Rules::NoSplitMode) {
        KLOG_INFO("Link video num is %d!", iCount);
        return -1;
    }
    // Writes the alarm code into the source cell, and from then on GetCurrentRow finds this row.
    FillRow(iRow, stuStored);
    RequestLinkVideos(stuStored);
    UpdateChangeAlarmButtons();
    return 0;
}

// Writes the visible texts and, under the user roles, the values that other code reads back:
// InsertAlarmInfo compares source code, type and site, while RemoveAlarmRow and GetCurrentRow read
// the alarm code. A key moved to another column or role has to be moved in those readers too.
void QAlarmLinkVideoContent::FillRow(int iRow, const AlarmRecord& stuAlarm)
{
    QStandardItemModel& model = *m_pAlarmModel;
    // The columns keep their widths, so a text that does not fit shows whole under the pointer.
    const auto set = [&](int iColumn, const QVariant& vtValue, int iRole) {
        model.setData(model.index(iRow, iColumn), vtValue, iRole);
        // The row number is set under Qt::EditRole and so gets no tooltip. It still shows, because
        // the standard items of this model keep one value for the edit and display roles.
        if (iRole == Qt::DisplayRole)
            model.setData(model.index(iRow, iColumn), vtValue, Qt::ToolTipRole);
    };
    set(Column_No, QString("%1").arg(iRow + 1), Qt::EditRole);
    set(Column_Time, stuAlarm.strAlarmTime, Qt::DisplayRole);
    set(Column_Time, stuAlarm.nAlarmTime, Qt::UserRole);
    set(Column_Site, stuAlarm.strSiteName, Qt::DisplayRole);
    set(Column_Site, stuAlarm.iSessionID, Qt::UserRole);
    set(Column_Source, stuAlarm.strSourceName, Qt::DisplayRole);
    set(Column_Source, stuAlarm.strAlarmCode, Qt::UserRole);
    set(Column_Source, stuAlarm.strSourceCode, SourceCodeRole);
    set(Column_Source, stuAlarm.strExtData, ExtDataRole);
    set(Column_Type, stuAlarm.strAlarmTypeName, Qt::DisplayRole);
    set(Column_Type, stuAlarm.iAlarmType, Qt::UserRole);
    set(Column_Type, int(stuAlarm.eSourceType), SourceTypeRole);

    // The two lists can differ in length: every video is kept for later use, but only those with a
    // name appear in the text. Of three videos with one unnamed, the cell shows two names
    // separated by a comma and stores three values.
    QStringList listNames;
    QVariantList listVideos;
    for (const AlarmLogical::AlarmInfo_t::LinkVideo_t& stuVideo : stuAlarm.vecLinkVideo) {
        const QString strName = LinkedChannelName(stuVideo, stuAlarm.iSessionID);
        if (!strName.isEmpty())
            listNames << strName;
        listVideos << QVariant::fromValue(stuVideo);
    }
    set(Column_LinkedChannels, listNames.join(", "), Qt::DisplayRole);
    set(Column_LinkedChannels, listVideos, Qt::UserRole);
}

// Lays out the panel for the linked videos and emits one open request per video. The requests are
// queued, so the slot starts only after this loop and its caller have returned to the event loop.
void QAlarmLinkVideoContent::RequestLinkVideos(const AlarmRecord& stuAlarm)
{
    QAlarmLinkVideoWndDlg* pPanel = GetVideoPanel();
    // Must come before the loop, which reads the panel's window count to choose each stream.
    pPanel->SetSplitMode(Rules::SplitModeForLinkCount(int(stuAlarm.vecLinkVideo.size())));
    for (int i = 0; i < int(stuAlarm.vecLinkVideo.size()); ++i) {
        const AlarmLogical::AlarmInfo_t::LinkVideo_t& stuVideo = stuAlarm.vecLinkVideo[i];
        // The stream depends on the number of windows now laid out, on the count given to
        // SetStreamSwitchWndCount and on the stream type the alarm itself names.
        const int iStream = Rules::LinkStreamType(pPanel->GetWndCount(), m_iSubStreamWndCount, stuVideo.iStreamType);
        emit SignalOpenAlarmLinkVideo(i, stuAlarm.iAlarmType, stuAlarm.strAlarmCode,
                                      QString::fromStdString(stuVideo.strCameraId), iStream, stuAlarm.iSessionID);
    }
}

// Removes a row together with its stored record and picture addresses, so that the same code can
// be inserted again later. An index outside the table is ignored.
void QAlarmLinkVideoContent::RemoveAlarmRow(int iRow)
{
    if (!m_pAlarmModel || iRow < 0 || iRow >= m_pAlarmModel->rowCount())
        return;
    // Read before the row goes, as the code is the only link from the row to the maps. An empty
    // row gives an empty code.
    const QString strCode = m_pAlarmModel->index(iRow, Column_Source).data(Qt::UserRole).toString();
    if (m_mapAlarmInfo.contains(strCode)) {
        RemoveAlarmPicUrls(strCode);
        m_mapAlarmInfo.remove(strCode);
    }
    m_pAlarmModel->removeRow(iRow);
    // The numbers are plain cell values and do not follow the row. If index 2 of five rows is
    // removed, the rows numbered 4 and 5 move up and become 3 and 4.
    for (int i = iRow; i < m_pAlarmModel->rowCount(); ++i)
        m_pAlarmModel->setData(m_pAlarmModel->index(i, Column_No), QString::number(i + 1), Qt::EditRole);
}

QString QAlarmLinkVideoContent::GetAlarmPicUrlText(const QString& strAlarmCode) const
{
    // An unknown code gives an empty text and, unlike operator[], adds no entry to the map.
    return m_mapAlarmPicUrl.value(strAlarmCode);
}

QStringList QAlarmLinkVideoContent::GetAlarmPicUrls(const QString& strAlarmCode) const
{
    return Rules::SplitPictureUrls(GetAlarmPicUrlText(strAlarmCode));
}

void QAlarmLinkVideoContent::RemoveAlarmPicUrls(const QString& strAlarmCode)
{
    m_mapAlarmPicUrl.remove(strAlarmCode);
}

// Gathers addresses under the alarm's code without asking whether the alarm is in the table, so
// pictures may arrive before InsertAlarmInfo, which then copies them into the record. An empty
// text is ignored and leaves no entry behind.
void QAlarmLinkVideoContent::AddAlarmPicUrls(const QString& strAlarmCode, const QString& strUrl)
{
    if (strUrl.isEmpty())
        return;
    // The event's own text may join several addresses; each counts by itself.
    QString strText = m_mapAlarmPicUrl.value(strAlarmCode);
    // Empty pieces are skipped: "a;;b" adds the two addresses a and b, one after the other.
    for (const QString& strOne : strUrl.split(';', Qt::SkipEmptyParts))
        strText = Rules::AddPictureUrl(strText, strOne);
    m_mapAlarmPicUrl[strAlarmCode] = strText;
}

// Tells whether the camera is a radar channel that ResolveLinkCameraId has to replace. It answers
// false if the site has no group object or does not know the camera.
bool QAlarmLinkVideoContent::NeedResolveLinkCamera(const QString& strCameraId, int iSessionID) const
{
    const auto pGroup = Vicore::GetGroup(m_pInterfaceSetManager, iSessionID);
    GroupLogical::ChannelInfo_t stuChannel;
    return pGroup && pGroup->GetChannelInfoByCode(strCameraId.toStdString(), stuChannel) && stuChannel.IsRadar();
}

// Changes the id in place. A camera the site does not know keeps the id it came with; for a known
// one the result can be empty, namely when it has no linked channel and its device is not a radar
// camera.
void QAlarmLinkVideoContent::ResolveLinkCameraId(QString& strCameraId, int iSessionID) const
{
    // A radar plays its linked camera in its place; only a radar camera without one plays its own picture.
    const auto pGroup = Vicore::GetGroup(m_pInterfaceSetManager, iSessionID);
    GroupLogical::ChannelInfo_t stuChannel;
    if (!pGroup || !pGroup->GetChannelInfoByCode(strCameraId.toStdString(), stuChannel))
        return;
    // Only the first linked channel counts: with C5 and C6 linked, the result is C5.
    const std::string strLinked =
        stuChannel.vecLinkedChannels.empty() ? std::string() : stuChannel.vecLinkedChannels.front();
    GroupLogical::DeviceInfo_t stuDevice;
    // If the device cannot be found, the channel is handled as if it did not belong to a radar
    // camera.
    const bool bRadarCamera = pGroup->GetDevInfoByChnID(stuChannel.strId, stuDevice)
                              && stuDevice.iType == GroupLogical::DeviceType::RadarCamera;
    strCameraId = QString::fromStdString(bRadarCamera && strLinked.empty() ? stuChannel.strId : strLinked);
}

} // namespace Corvane
