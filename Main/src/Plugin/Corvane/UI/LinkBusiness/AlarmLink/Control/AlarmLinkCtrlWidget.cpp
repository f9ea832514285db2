/*
 * Loads the alarm outputs, audio and light devices and speakers linked to one alarm, and turns
 * clicks on their buttons into requests. SetAlarmInfo stores the alarm and its session, empties
 * the models and calls RefreshLinkList, which fills one model per group and opens the first. One
 * list view shows the groups in turn, and m_eCurrentGroup decides how a clicked role is read.
 * Observer notices are passed on as signals to slots of the panel. The lookups of device, group
 * and talk give null until SetInterfaceSetManager has supplied the facade.
 */
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmLinkCtrlWidget.h"

#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmLinkCtrlForm.h"
#include "WindowModule/Audio/VolumeSettingDialog.h"
#include "api/device/DeviceFunctionManager.h"
#include "api/group/GroupManager.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

#include <QPointer>
#include <QStandardItemModel>

namespace Corvane {

using namespace Gatekit;
using WYGUI::ItemPixmapValue;
using WYGUI::ItemRole;

namespace {

// Pairs a group with its untranslated name; GroupText translates it on use.
struct GroupRow_t
{
    LinkGroup_e eGroup;
    const char* pszText;
};

constexpr int RowSpacing = 4;

/// A slider that is dragged sends many settings; their failures share one notice.
constexpr auto VolumeNoticeKey = "AlarmLinkVolume";

// The order here does not set the order of the menu, which follows the calls in RefreshLinkList.
constexpr GroupRow_t GroupRows[] = {
    {LinkGroup_e::AlarmOutput, QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Alarm Output")},
    {LinkGroup_e::AudioLight, QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Audio and Light")},
    {LinkGroup_e::IPSpeaker, QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "IP Speaker")},
};

// A group that is not in the table gives an empty text.
QString GroupText(LinkGroup_e eGroup)
{
    for (const GroupRow_t& row : GroupRows) {
        if (row.eGroup == eGroup)
            return QCoreApplication::translate("CAlarmLinkCtrlWidget", row.pszText);
    }
    return {};
}

// The channel id goes into Qt::UserRole, where RowChannelId, FindSpeakerRow and
// ReportFailedChannels look for it. The item has no owner until the caller appends it to a model.
QStandardItem* NewRow(const AlarmLinkChannel_t& channel)
{
    auto* pItem = new QStandardItem(QString::fromStdString(channel.strName));
    pItem->setData(QString::fromStdString(channel.strChannelId), Qt::UserRole);
    pItem->setEditable(false);
    return pItem;
}

} // namespace

// Turns the slot into an offset from the first role of each family. StopPlayingButton has slot 4,
// so the offset is 3 and its picture lands in Pixmap4Role. This relies on the picture, tip and
// active picture roles each being numbered consecutively.
void SetLinkButton(QStandardItem* pItem, const LinkButton_t& button)
{
    const int iOffset = button.iSlot - 1;
    const QVariant icon = ItemPixmapValue::FromFile(RMX::IconPath(button.pszIcon), {button.iSize, button.iSize});
    pItem->setData(icon, ItemRole::Pixmap1Role + iOffset);
    pItem->setData(QCoreApplication::translate("CAlarmLinkCtrlWidget", button.pszText),
                   ItemRole::Pixmap1TipRole + iOffset);
    if (button.bActiveCopy)
        pItem->setData(icon, ItemRole::ActivePixmap1Role + iOffset);
}

// An invalid index or a row without an id gives an empty string.
std::string RowChannelId(const QModelIndex& index)
{
    return index.data(Qt::UserRole).toString().toStdString();
}

// Construction

CAlarmLinkCtrlWidget::CAlarmLinkCtrlWidget(QWidget* parent)
    : QWidget(parent), m_pForm(std::make_unique<Form_t>()), m_pRequests(std::make_unique<Vicore::COperSequence>())
{
    // Comes first, because the rest of the constructor dereferences the form's widgets.
    BuildForm();

    m_pVolumeDlg = new CAlarmVolumeCtrlDlg(this);
    connect(m_pVolumeDlg, &CAlarmVolumeCtrlDlg::SignalVolumeChanged, this,
            &CAlarmLinkCtrlWidget::AudioLightVolumeRegulate);
    m_pSpeakerVolumeDlg = new WindowModule::CVolumeSettingDialog(this);

    m_pMenuModel = new QStandardItemModel(this);
    m_pForm->pListMenu->setModel(m_pMenuModel);
    m_pForm->pListMenu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pForm->pListMenu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_pForm->pListMenu, &QAbstractItemView::clicked, this, &CAlarmLinkCtrlWidget::OnMenuListClicked);

    auto* pDelegate = new CAlarmListViewDelegate(m_pForm->pListContent, int(LinkButtonMode_e::Always));
    m_pForm->pListContent->setItemDelegate(pDelegate);
    m_pForm->pListContent->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pForm->pListContent->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pForm->pListContent->setSpacing(RowSpacing);
    connect(m_pForm->pListContent, &WYGUI::WyListView::SignalPixmapClicked, this,
            &CAlarmLinkCtrlWidget::OnListViewBtnClicked);

    // Lets the parameter travel through a queued connection. The connection below is automatic: a
    // signal emitted on another thread is queued and its slot runs on the panel's thread, where
    // widgets may be touched.
    qRegisterMetaType<DeviceFuncLogical::IDeviceFunctionObserver::Param>(
        "DeviceFuncLogical::IDeviceFunctionObserver::Param");
    connect(this, &CAlarmLinkCtrlWidget::SignalNotifyDeviceFunctionState, this,
            &CAlarmLinkCtrlWidget::OnNotifyDeviceFunctionState);
    qRegisterMetaType<AudioTalkLogical::IAudioTalkObserver::Param>("AudioTalkLogical::IAudioTalkObserver::Param");
    connect(this, &CAlarmLinkCtrlWidget::signalNotifyTalkState, this, &CAlarmLinkCtrlWidget::OnNotifyTalkState);

    connect(m_pForm->pBtnAllOpen, &QPushButton::clicked, this, &CAlarmLinkCtrlWidget::OnAllBtnClicked);
    connect(m_pForm->pBtnAllClose, &QPushButton::clicked, this, &CAlarmLinkCtrlWidget::OnAllBtnClicked);
    FinishSpeakerBar();

    // Named before the style sheet is applied, so that a selector on the name can match.
    setObjectName("CAlarmLinkCtrlWidget");
    RMX::ApplyStyleSheet(this, "Corvane");
}

// Detaches both observers while the members still exist, so that no notice reaches a panel being
// destroyed. It is defined where Form_t is complete, which unique_ptr needs in order to delete it.
CAlarmLinkCtrlWidget::~CAlarmLinkCtrlWidget()
{
    m_deviceRegistration.DetachObservers();
    m_talkRegistration.DetachObservers();
}

// A null facade is ignored and the earlier one kept. The function may be called again: old
// registrations are detached before new ones are made, which prevents double notices.
void CAlarmLinkCtrlWidget::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    if (!pFacade)
        return;
    m_pFacade = pFacade;
    if (!m_pFacade->GetUserManager() || !m_pFacade->GetDeviceFunctionManager())
        return;

    m_deviceRegistration.DetachObservers();
    // The device function is that of the session logged in at this moment; a later session is
    // observed only after another call.
    m_pObservedDevice = CurrentDeviceFunction();
    // The panel implements two observer interfaces, so the cast states which one is registered.
    m_deviceRegistration.AttachObserver(m_pObservedDevice,
                                        static_cast<DeviceFuncLogical::IDeviceFunctionObserver*>(this));
    if (auto* pTalk = Talk()) {
        m_talkRegistration.DetachObservers();
        m_talkRegistration.AttachObserver(pTalk, static_cast<AudioTalkLogical::IAudioTalkObserver*>(this));
        m_pSpeakerVolumeDlg->SetInterfaceSetManager(m_pFacade);
    }
}

// Old rows and pop-overs go first, since they belong to the previous alarm. The three members have
// to be set before RefreshLinkList, which builds its request from them.
void CAlarmLinkCtrlWidget::SetAlarmInfo(const MonitorUI::AlarmDetailInfo_t& info)
{
    ClearModels();
    HidePopOvers();
    m_strAlarmSource = info.strSourceCode.toStdString();
    m_iAlarmType = info.iAlarmType;
    m_iSiteSession = info.iSessionID;
    RefreshLinkList();
}

// Empties the lists but keeps the stored alarm and session.
void CAlarmLinkCtrlWidget::ClearLinkControls()
{
    ClearModels();
    HidePopOvers();
}

// Returns null for a group whose model was not yet needed, so callers have to check.
QStandardItemModel* CAlarmLinkCtrlWidget::GetGroupModel(LinkGroup_e eGroup) const
{
    switch (eGroup) {
    case LinkGroup_e::AlarmOutput:
        return m_pOutputModel;
    case LinkGroup_e::AudioLight:
        return m_pAudioLightModel;
    case LinkGroup_e::IPSpeaker:
        return m_pSpeakerModel;
    default:
        return nullptr;
    }
}

// An open pop-over is closed along with the panel it was placed against.
void CAlarmLinkCtrlWidget::hideEvent(QHideEvent* event)
{
    HidePopOvers();
    QWidget::hideEvent(event);
}

// Removes the rows but keeps the model objects, to which the views may still be attached. The
// active marks of the speaker rows are lost with them.
void CAlarmLinkCtrlWidget::ClearModels()
{
    for (QStandardItemModel* pModel : {m_pMenuModel, m_pOutputModel, m_pAudioLightModel, m_pSpeakerModel}) {
        if (pModel)
            pModel->clear();
    }
}

void CAlarmLinkCtrlWidget::HidePopOvers()
{
    if (m_pVolumeDlg->isVisible())
        m_pVolumeDlg->HidePopOver();
    if (m_pSpeakerVolumeDlg->isVisible())
        m_pSpeakerVolumeDlg->HidePopOver();
}

// The lists

void CAlarmLinkCtrlWidget::RefreshLinkList()
{
    if (!m_pMenuModel)
        return;
    // The flags belong to the rows of the previous list. m_strTalkChannel is kept, so a running
    // talk can still be stopped.
    m_mapTalking.clear();

    // The panel may be destroyed before ExecuteFuncs returns. The guard is tested before any
    // member is used again, and even the error notice has to wait for it.
    const QPointer<CAlarmLinkCtrlWidget> self(this);
    AlarmLinkControl controls;
    const int iResult = CGatekit::GetInstance().ExecuteFuncs(
        CTesselModule::PacketGetAlarmLinkControlList(m_strAlarmSource, m_iAlarmType, m_iSiteSession),
        CTesselModule::ParseGetAlarmLinkControlList(controls), {}, this, Failure_e::Silent);
    if (!self)
        return;
    if (iResult != 0) {
        KLOG_ERROR("Failed to get the linkage controls of %s, error %d", m_strAlarmSource.c_str(), iResult);
        return ShowNotice(tr("Failed to get linkage control."));
    }

    // Rows are appended, not replaced, so the models have to be empty by now; SetAlarmInfo sees to
    // that. Filling them twice would list each channel twice.
    AddAlarmOutputRows(controls.vecOutputs);
    // False means that the facade or a manager is absent. The rest of the list and the choice of a
    // first group are then skipped.
    if (!AddAudioLightRows(controls.vecAudioLights))
        return;
    // Undoes what the previous alarm left; AddSpeakerRows shows the bar again if a speaker calls
    // for it.
    m_pForm->pWgtIPSpeakerOperation->hide();
    if (!AddSpeakerRows(controls.vecSpeakers))
        return;

    if (m_pMenuModel->rowCount() > 0) {
        const QModelIndex first = m_pMenuModel->index(0, 0);
        // Setting the current index does not emit clicked, so the handler is called directly. With
        // speakers alone in the list, row 0 is their group and that is what opens.
        m_pForm->pListMenu->setCurrentIndex(first);
        OnMenuListClicked(first);
    }
}

void CAlarmLinkCtrlWidget::AddMenuRow(LinkGroup_e eGroup)
{
    auto* pItem = new QStandardItem(GroupText(eGroup));
    // OnMenuListClicked reads the group back from here, so the row number, which varies with the
    // groups present, does not matter.
    pItem->setData(int(eGroup), Qt::UserRole);
    pItem->setEditable(false);
    m_pMenuModel->appendRow(pItem);
}

// Creates the model on first need as a child of the panel and reuses it for later alarms. Any
// group other than the first two gets the speaker model.
QStandardItemModel* CAlarmLinkCtrlWidget::EnsureModel(LinkGroup_e eGroup)
{
    QStandardItemModel** ppModel = eGroup == LinkGroup_e::AlarmOutput  ? &m_pOutputModel
                                   : eGroup == LinkGroup_e::AudioLight ? &m_pAudioLightModel
                                                                       : &m_pSpeakerModel;
    if (!*ppModel)
        *ppModel = new QStandardItemModel(this);
    return *ppModel;
}

void CAlarmLinkCtrlWidget::AddAlarmOutputRows(const std::vector<AlarmLinkChannel_t>& vecOutputs)
{
    // No outputs, no menu entry: a group appears only if the reply names something for it.
    if (vecOutputs.empty())
        return;
    AddMenuRow(LinkGroup_e::AlarmOutput);
    QStandardItemModel* pModel = EnsureModel(LinkGroup_e::AlarmOutput);
    for (const AlarmLinkChannel_t& output : vecOutputs) {
        QStandardItem* pItem = NewRow(output);
        SetLinkButton(pItem, OutputOpenButton);
        SetLinkButton(pItem, OutputCloseButton);
        pModel->appendRow(pItem);
    }
}

// Returns false just when the facade or a manager is absent. An empty list is no failure, so the
// speakers are still added after it.
bool CAlarmLinkCtrlWidget::AddAudioLightRows(const std::vector<AlarmLinkChannel_t>& vecDevices)
{
    if (vecDevices.empty())
        return true;
    AddMenuRow(LinkGroup_e::AudioLight);
    QStandardItemModel* pModel = EnsureModel(LinkGroup_e::AudioLight);
    for (const AlarmLinkChannel_t& device : vecDevices) {
        if (!m_pFacade || !m_pFacade->GetUserManager() || !m_pFacade->GetGroupManager())
            return false;
        const auto pGroup = CurrentGroup();
        GroupLogical::ChannelInfo_t channel;
        // A device that the current group does not know gets no row; the others still do.
        if (!pGroup || !pGroup->GetChannelInfoByCode(device.strChannelId, channel))
            continue;

        QStandardItem* pItem = NewRow(device);
        // A light has no volume to set.
        if (!channel.bLight)
            SetLinkButton(pItem, SoundButton);
        SetLinkButton(pItem, AudioLightOpenButton);
        SetLinkButton(pItem, AudioLightCloseButton);
        pModel->appendRow(pItem);
    }
    return true;
}

// Each row gets Talk, Broadcast and Play Audio; a speaker that is not ONVIF also gets Stop Playing
// and Volume Control. The return value means the same as in AddAudioLightRows.
bool CAlarmLinkCtrlWidget::AddSpeakerRows(const std::vector<AlarmLinkChannel_t>& vecSpeakers)
{
    if (vecSpeakers.empty())
        return true;
    AddMenuRow(LinkGroup_e::IPSpeaker);
    QStandardItemModel* pModel = EnsureModel(LinkGroup_e::IPSpeaker);
    for (const AlarmLinkChannel_t& speaker : vecSpeakers) {
        if (!m_pFacade || !m_pFacade->GetUserManager() || !m_pFacade->GetGroupManager())
            return false;
        const auto pGroup = CurrentGroup();
        if (!pGroup)
            continue;

        QStandardItem* pItem = NewRow(speaker);
        // A second value beside the channel id in Qt::UserRole: the file id delivered with the
        // speaker.
        pItem->setData(QString::fromStdString(speaker.strFileId), Qt::UserRole + 1);
        SetLinkButton(pItem, TalkButton);
        SetLinkButton(pItem, BroadcastButton);
        GroupLogical::DeviceInfo_t device;
        pGroup->GetDevInfoByChnID(speaker.strChannelId, device);
        SetLinkButton(pItem, PlayAudioButton);
        if (!device.IsOnvif()) {
            SetLinkButton(pItem, StopPlayingButton);
            SetLinkButton(pItem, SpeakerVolumeButton);
            // One such speaker is enough: with one ONVIF speaker and one other in the list, the
            // bar is shown.
            m_pForm->pWgtIPSpeakerOperation->show();
        }
        pModel->appendRow(pItem);
    }
    return true;
}

// Also called directly by RefreshLinkList for the first row. If the group has no model, title and
// list stay as they were.
void CAlarmLinkCtrlWidget::OnMenuListClicked(const QModelIndex& index)
{
    const auto eGroup = LinkGroup_e(index.data(Qt::UserRole).toInt());
    m_eCurrentGroup = eGroup;
    if (QStandardItemModel* pModel = GetGroupModel(eGroup)) {
        m_pForm->pLbListTitle->setText(GroupText(eGroup));
        m_pForm->pListContent->setModel(pModel);
    }
    // Opening or closing everything at once is offered for outputs and for audio and light, not
    // for speakers.
    const bool bSwitchable = eGroup == LinkGroup_e::AlarmOutput || eGroup == LinkGroup_e::AudioLight;
    m_pForm->pBtnAllOpen->setVisible(bSwitchable);
    m_pForm->pBtnAllClose->setVisible(bSwitchable);
    // A pop-over belongs to a row of the list that was just replaced.
    HidePopOvers();
}

// Channel-control requests

void CAlarmLinkCtrlWidget::SendChannelControl(const Request_t& request, LinkGroup_e eGroup, bool bReportFailures)
{
    const QPointer<CAlarmLinkCtrlWidget> self(this);
    // The parser fills this local vector during the call; it holds the channels that refused the
    // request.
    std::vector<ChannelControlRsp> vecFailures;
    CGatekit::GetInstance().ExecuteFuncs(request, CTesselModule::ParseChannelControl(vecFailures));
    // The guard is tested first, as the panel may have gone during the call. Stop requests for
    // speakers pass false and stay quiet.
    if (self && bReportFailures)
        ReportFailedChannels(vecFailures, eGroup);
}

// Makes one notice out of all failures, one line per channel in the form name, colon, error text.
// Two named channels thus give two lines joined by a line break. With no failures, or no model to
// take names from, nothing is shown.
void CAlarmLinkCtrlWidget::ReportFailedChannels(const std::vector<ChannelControlRsp>& vecFailures, LinkGroup_e eGroup)
{
    const QStandardItemModel* pModel = GetGroupModel(eGroup);
    if (vecFailures.empty() || !pModel)
        return;

    QString strDetail;
    for (const ChannelControlRsp& failure : vecFailures) {
        // A whole id, not a prefix: one channel's id may begin another's.
        const QModelIndexList found =
            pModel->match(pModel->index(0, 0), Qt::UserRole, QString::fromStdString(failure.strChannelId), 1,
                          Qt::MatchExactly | Qt::MatchWrap);
        // A channel that is no longer in the model, or has no name, gets no line.
        const QString strName = found.isEmpty() ? QString() : found.first().data().toString();
        if (strName.isEmpty())
            continue;
        const QString strError = Vicore::CErrorCode::GetErroCodeInfor({}, failure.iResult, false, m_iSiteSession);
        if (!strDetail.isEmpty())
            strDetail += '\n';
        strDetail += strName + " : " + strError;
        if (eGroup == LinkGroup_e::IPSpeaker)
            KLOG_INFO("errorCode = %d, strDetail = %s", failure.iResult, strDetail.toUtf8().constData());
    }
    // Reached even if no channel could be named; the notice then has an empty detail and no detail
    // heading.
    WYGUI::WyMessageNotify::Instance().AddDetailNotification(
        tr("The operation was successful, but failed on some channels."),
        strDetail.isEmpty() ? QString() : tr("Operation Failed for Some Channels"), strDetail);
}

// Logic-layer notices

void CAlarmLinkCtrlWidget::OnNotify(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param)
{
    // Touches no widget itself. The work is done in the slot connected to this signal, on the
    // panel's own thread.
    emit SignalNotifyDeviceFunctionState(param);
}

void CAlarmLinkCtrlWidget::OnNotify(const AudioTalkLogical::IAudioTalkObserver::Param& param)
{
    // Talks started by other owners are filtered out here, before they can change this panel's
    // marks.
    if (param.pOwner == static_cast<const void*>(this))
        emit signalNotifyTalkState(param);
}

void CAlarmLinkCtrlWidget::OnNotifyDeviceFunctionState(DeviceFuncLogical::IDeviceFunctionObserver::Param struParam)
{
    using DeviceFuncLogical::DeviceNotice_e;
    // A reply whose sequence number was not recorded by this panel is ignored.
    if (!m_pRequests->HasSeqIn(struParam.iSequence))
        return;

    switch (struParam.eKind) {
    case DeviceNotice_e::SirenVolume:
        // The volume matters only while the pop-over is open; a failed query leaves the slider as
        // it is.
        if (m_pVolumeDlg->isVisible() && struParam.iResult == 0)
            m_pVolumeDlg->UpdateVolume(struParam.strChannelId, struParam.iVolume);
        return;
    case DeviceNotice_e::SirenVolumeSet:
        // The slider already shows what was asked for; a refused setting says so.
        if (struParam.iResult != 0)
            WYGUI::WyMessageNotify::Instance().AddTextNotification(
                Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to set the volume."), struParam.iResult, true,
                                                     m_iSiteSession),
                false, VolumeNoticeKey);
        return;
    case DeviceNotice_e::AudioFileList:
        return ShowChannelAudioFileDialog(struParam);
    case DeviceNotice_e::AudioFileGroups:
        return ShowAllAudioFileDialog(struParam);
    default:
        return;
    }
}

// The same role stands for different buttons in different groups, so the current group is
// consulted first. For outputs, slot 1 opens and any other role closes.
void CAlarmLinkCtrlWidget::OnListViewBtnClicked(const QModelIndex& index, WYGUI::struTreeViewData::WyItemDataRole role)
{
    switch (m_eCurrentGroup) {
    case LinkGroup_e::AlarmOutput:
        if (m_pOutputModel)
            ControlAlarmOutputs({RowChannelId(index)}, role == ItemRole::Pixmap1Role);
        return;
    case LinkGroup_e::AudioLight:
        return OnAudioLightButton(index, role);
    case LinkGroup_e::IPSpeaker:
        return OnSpeakerButton(index, role);
    default:
        return;
    }
}

// Helpers

int CAlarmLinkCtrlWidget::CurrentSessionId() const
{
    auto* pUsers = m_pFacade ? m_pFacade->GetUserManager() : nullptr;
    // Yields -1 when there is no user manager to ask.
    return pUsers ? pUsers->GetSessionId() : -1;
}

std::shared_ptr<DeviceFuncLogical::IDeviceFunction> CAlarmLinkCtrlWidget::CurrentDeviceFunction() const
{
    if (!m_pFacade || !m_pFacade->GetUserManager() || !m_pFacade->GetDeviceFunctionManager())
        return nullptr;
    return m_pFacade->GetDeviceFunctionManager()->GetDeviceFunction(CurrentSessionId());
}

// The group of the logged-in session. It is used to resolve channels while the lists are filled;
// SiteGroup serves the speaker actions and the talk log.
std::shared_ptr<GroupLogical::IGroup> CAlarmLinkCtrlWidget::CurrentGroup() const
{
    if (!m_pFacade || !m_pFacade->GetUserManager() || !m_pFacade->GetGroupManager())
        return nullptr;
    return m_pFacade->GetGroupManager()->GetGroup(CurrentSessionId());
}

// Uses the session that came with the alarm, which may differ from the logged-in one.
std::shared_ptr<GroupLogical::IGroup> CAlarmLinkCtrlWidget::SiteGroup() const
{
    if (!m_pFacade || !m_pFacade->GetGroupManager())
        return nullptr;
    return m_pFacade->GetGroupManager()->GetGroup(m_iSiteSession);
}

// Null without a facade, so each caller has to check the result.
AudioTalkLogical::IAudioTalkManager* CAlarmLinkCtrlWidget::Talk() const
{
    return m_pFacade ? m_pFacade->GetTalkStream() : nullptr;
}

// Compares whole ids row by row and returns the first match, or null if there is no model or no
// such row. The item belongs to the model; a pointer to it must not be kept across ClearModels.
QStandardItem* CAlarmLinkCtrlWidget::FindSpeakerRow(const std::string& strChannelId) const
{
    if (!m_pSpeakerModel)
        return nullptr;
    for (int iRow = 0; iRow < m_pSpeakerModel->rowCount(); ++iRow) {
        QStandardItem* pItem = m_pSpeakerModel->item(iRow);
        if (pItem->data(Qt::UserRole).toString().toStdString() == strChannelId)
            return pItem;
    }
    return nullptr;
}

void CAlarmLinkCtrlWidget::ShowNotice(const QString& strText)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText);
}

} // namespace Corvane
