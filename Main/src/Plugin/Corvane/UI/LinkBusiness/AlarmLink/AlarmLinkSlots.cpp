// The current alarm's panes, and the slots behind the pop-up's buttons, tabs and answers.

#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkLayout.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkRules.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoContent.h"
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoWndDlg.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmInfoTableDlg.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/DeviceContactDlg.h"
#include "Corvane/LinkBusiness/AlarmLink/DownloadPicManager.h"
#include "EventCenterUI/UI/Common/ExtendView/ExtendViews.h"
#include "MonitorUI/UI/EventInfoView/EventInfoCaptureWnd.h"
#include "MonitorUI/UI/EventInfoView/EventInfoDetailWnd.h"
#include "MonitorUI/UI/EventInfoView/ExtData/DetailReaders.h"
#include "MonitorUI/UI/EventInfoView/Map/AlarmMap.h"
#include "api/MenuRight.h"
#include "api/alarm/AlarmTypeGroups.h"
#include "api/device/DeviceFunctionManager.h"
#include "api/group/GroupManager.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "base/SensitiveWordsGuard.h"
#include "facade/ErrorCode.h"
#include "facade/InterfaceSetManager.h"
#include "facade/OperSequence.h"
#include "facade/UIPluginMessage.h"
#include "facade/events/AlarmType.h"
#include "widgets/WyButtons.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WyPageCtrl.h"
#include "widgets/WyTabBars.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStackedWidget>
#include <QStandardItemModel>

namespace Corvane {

using namespace MonitorUI;
namespace Rules = AlarmLinkRules;
namespace AlarmType = AlarmLogical::AlarmType;
using AlarmNotice_e = AlarmLogical::AlarmNotice_e;

namespace {

constexpr int SourceColumn = 3;
constexpr int TypeColumn = 4;
/// The map tab shows a parking layer for these types, and never for the entrance alarm among them.
constexpr int ParkingEntranceAlarm = 10703;
constexpr int AccessCategory = 7;
constexpr int EmergencyTalkAlarm = 1907;
constexpr int FirstRuleAlarmType = 301;
constexpr int LastRuleAlarmType = 999;

void Notify(const QString& strText)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText);
}

} // namespace

const MonitorUI::AlarmDetailInfo_t* QAlarmLinkVideoContent::CurrentRecord() const
{
    const auto position = m_mapAlarmInfo.constFind(m_strCurAlarmCode);
    return m_strCurAlarmCode.isEmpty() || position == m_mapAlarmInfo.constEnd() ? nullptr : &*position;
}

MonitorUI::AlarmDetailInfo_t* QAlarmLinkVideoContent::CurrentRecord()
{
    const auto position = m_mapAlarmInfo.find(m_strCurAlarmCode);
    return m_strCurAlarmCode.isEmpty() || position == m_mapAlarmInfo.end() ? nullptr : &*position;
}

void QAlarmLinkVideoContent::ResetDetailViews()
{
    Ui_QAlarmLinkVideoContent& ui = *m_pUi;
    ui.wgtDetail->ClearAlarmInfo();
    GetVideoPanel()->CloseAllVideo();
    ui.pageMapA->Reset();
    ui.pageMapB->Reset();
    ui.m_pCaptureWnd->ClearAlarmPictures();
    m_strPicturesGivenFor.clear();
    ClearLinkControls();
    ui.wgtPageCtrl->SetCurrentPage(0);
    ui.stackedWgt->setCurrentIndex(0);
}

void QAlarmLinkVideoContent::ShowAlarmDetail(const AlarmRecord& stuAlarm)
{
    Ui_QAlarmLinkVideoContent& ui = *m_pUi;
    UpdateTabsForCurrentAlarm();
    ui.wgtTabbar->SetCurrentTabIndex(Page_Video);
    ui.stackedWidget->setCurrentIndex(Page_Video);
    ui.wgtDetail->SetAlarmInfo(stuAlarm);
    ShowAlarmPositions(stuAlarm);
    AddExtendViewByAlarmType(stuAlarm.iAlarmType, stuAlarm.strExtData, stuAlarm.strAlarmCode.toStdString(),
                             stuAlarm.stuCombination);
    UpdateTalkButton(stuAlarm.strSourceCode, stuAlarm.iAlarmType, stuAlarm.iSessionID);
    AddSubSystemExtendView(stuAlarm);
    ui.wgtDetail->SetCardSectionVisible(ParseEnableDeviceContact(stuAlarm.strExtData));
}

void QAlarmLinkVideoContent::ShowAlarmPositions(const AlarmRecord& stuAlarm)
{
    const AlarmSubRecord_t& stuCombination = stuAlarm.stuCombination;
    if (stuCombination.bCombined && stuCombination.alarmConfigurations.size() > 1) {
        CAlarmMap* pages[] = {m_pUi->pageMapA, m_pUi->pageMapB};
        for (int i = 0; i < 2; ++i) {
            const AlarmExtendFields_t& stuPart = stuCombination.alarmConfigurations[i];
            pages[i]->ShowAlarmPosition(true, {stuPart.sourceCode, stuPart.alarmTypeId, stuAlarm.iSessionID,
                                               stuPart.gpsX, stuPart.gpsY, stuPart.hydrologyMonitorId});
        }
        return;
    }
    m_pUi->pageMapA->ShowAlarmPosition(true,
                                       {stuAlarm.strSourceCode.toStdString(), stuAlarm.iAlarmType, stuAlarm.iSessionID,
                                        stuAlarm.fGpsX, stuAlarm.fGpsY, stuAlarm.strHydrologyId.toStdString()});
}

void QAlarmLinkVideoContent::UpdateTabsForCurrentAlarm()
{
    const AlarmRecord* pAlarm = CurrentRecord();
    if (!pAlarm)
        return;
    Ui_QAlarmLinkVideoContent& ui = *m_pUi;
    const bool bParking = AlarmType::Parking.Has(pAlarm->iAlarmType);
    const bool bLinkTab = pAlarm->bLinkControl;
    const bool bMapTab =
        m_iMapTabSetting != 0 && pAlarm->iAlarmType != ParkingEntranceAlarm && (!bParking || m_bFunction100);
    const bool bSnapshotTab = !pAlarm->listPicUrl.isEmpty();
    // Once it has the alarm, even without pictures, the pane follows those that the site adds by itself; handed
    // again, they would show twice.
    if (m_strPicturesGivenFor != pAlarm->strAlarmCode) {
        m_strPicturesGivenFor = pAlarm->strAlarmCode;
        ui.m_pCaptureWnd->SetAlarmPictures(*pAlarm);
    }

    const auto showVideo = [&] {
        ui.wgtTabbar->SetCurrentTabIndex(Page_Video);
        ui.stackedWidget->setCurrentIndex(Page_Video);
    };
    if (!bLinkTab && !bMapTab && !bSnapshotTab) {
        ui.wgtTabbar->hide();
        return showVideo();
    }
    ui.wgtTabbar->setTabText(Page_Map, bParking ? tr("Layer Info") : tr("Map"));
    ui.wgtTabbar->setTabVisible(Page_Snapshot, bSnapshotTab);
    ui.wgtTabbar->setTabVisible(Page_Map, bMapTab);
    ui.wgtTabbar->setTabVisible(Page_LinkControl, bLinkTab);
    ui.wgtTabbar->show();
    const int iPage = ui.stackedWidget->currentIndex();
    if ((iPage == Page_Snapshot && !bSnapshotTab) || (iPage == Page_Map && !bMapTab)
        || (iPage == Page_LinkControl && !bLinkTab))
        showVideo();
}

void QAlarmLinkVideoContent::UpdateChangeAlarmButtons()
{
    if (!m_pAlarmModel)
        return;
    const int iRow = GetCurrentRow();
    m_pUi->btnLastAlarm->setEnabled(iRow > 0);
    m_pUi->btnNextAlarm->setEnabled(iRow >= 0 && iRow < m_pAlarmModel->rowCount() - 1);
    if (m_pAlarmTableDlg)
        m_pAlarmTableDlg->SetCurrentRow(iRow);
}

void QAlarmLinkVideoContent::AddSubSystemExtendView(const AlarmRecord& stuAlarm)
{
    if (stuAlarm.strExtData.isEmpty() || !m_pInterfaceSetManager || !m_pInterfaceSetManager->GetGroupManager()
        || !m_pInterfaceSetManager->GetUserManager())
        return;
    bool bAlarmHostInput = false;
    if (const auto pGroup = Vicore::GetGroup(m_pInterfaceSetManager)) {
        GroupLogical::ChannelInfo_t stuChannel;
        GroupLogical::DeviceInfo_t stuDevice;
        const std::string strSource = stuAlarm.strSourceCode.toStdString();
        bAlarmHostInput = pGroup->GetChannelInfoByCode(strSource, stuChannel)
                          && stuChannel.eKind == GroupLogical::ChannelKind_e::AlarmInput
                          && pGroup->GetDevInfoByChnID(strSource, stuDevice) && stuDevice.IsAlarmHost();
    }
    if (!bAlarmHostInput && !AlarmType::CustomAlarms.Has(stuAlarm.iAlarmType))
        return;
    auto* pView = new EventCenterUI::CSubSystemExtend;
    pView->SetAlarmType(stuAlarm.iAlarmType);
    pView->ParseExtData(stuAlarm.strExtData);
    pView->SetAlarmId(stuAlarm.strAlarmCode.toStdString());
    if (m_pUi->wgtDetail->AddExtendView(pView) != 0)
        delete pView;
}

void QAlarmLinkVideoContent::OnAlarmInfoTableClicked(const QModelIndex& modelIndex)
{
    if (!modelIndex.isValid() || !m_pAlarmModel)
        return;
    const QString strCode = m_pAlarmModel->index(modelIndex.row(), SourceColumn).data(Qt::UserRole).toString();
    if (!m_mapAlarmInfo.contains(strCode))
        return;
    AlarmRecord& stuAlarm = m_mapAlarmInfo[strCode];
    const QString strTypeName = Vicore::CAlarmType::Instance().CovertAlarmNameByType(stuAlarm.iAlarmType, -1);
    if (!strTypeName.isEmpty())
        stuAlarm.strAlarmTypeName = strTypeName;

    ClearCurrentAlarm();
    ResetDetailViews();
    MakeCurrent(stuAlarm);

    const int iCount = int(stuAlarm.vecLinkVideo.size());
    if (Rules::SplitModeForLinkCount(iCount) == Rules::NoSplitMode) {
        KLOG_INFO("Link video num is %d!", iCount);
        return UpdateChangeAlarmButtons();
    }
    RequestLinkVideos(stuAlarm);
    ShowAlarmDetail(stuAlarm);
    UpdateChangeAlarmButtons();
}

void QAlarmLinkVideoContent::OnOpenAlarmLinkVideo(int nWndIndex, int nAlarmType, const QString& strAlarmSourceName,
                                                  const QString& strCameraId, int nStreamType, int iSessionID)
{
    // The opens are queued, so an alarm that a later one has replaced meanwhile must not take the windows back.
    if (strAlarmSourceName != m_strCurAlarmCode)
        return;
    QString strCamera = strCameraId;
    if (NeedResolveLinkCamera(strCamera, iSessionID))
        ResolveLinkCameraId(strCamera, iSessionID);
    GetVideoPanel()->OpenLinkVideo(nWndIndex, nAlarmType, strAlarmSourceName, strCamera, nStreamType, iSessionID);
}

void QAlarmLinkVideoContent::OnChangeAlarmBtnClicked()
{
    if (!m_pAlarmModel)
        return;
    const int iStep = sender() == m_pUi->btnLastAlarm ? -1 : 1;
    const int iRow = GetCurrentRow() + iStep;
    if (iRow >= 0 && iRow < m_pAlarmModel->rowCount())
        OnAlarmInfoTableClicked(m_pAlarmModel->index(iRow, SourceColumn));
}

void QAlarmLinkVideoContent::OnShowListBtnClicked()
{
    if (!m_pAlarmTableDlg)
        return;
    if (m_pAlarmTableDlg->isVisible())
        return m_pAlarmTableDlg->HidePopOver();
    m_pAlarmTableDlg->ShowPopOver(WYGUI::WyPopOver::Position_e::Above, {-220, 0});
}

void QAlarmLinkVideoContent::OnRefreshBtnClicked()
{
    m_bRefreshOnAlarm = !m_pUi->m_ckbRefresh->isChecked();
}

void QAlarmLinkVideoContent::OnckbNoPopUpClicked()
{
    LocalConfigLogical::IAlarmConfig* pConfig = AlarmConfig();
    if (!pConfig) {
        m_pUi->m_ckbNoPopUp->setChecked(!m_pUi->m_ckbNoPopUp->isChecked());
        return;
    }
    m_bPopupEnabled = !m_pUi->m_ckbNoPopUp->isChecked();
    pConfig->Set(&LocalConfigLogical::AlarmConfig_t::bPopupEnabled, m_bPopupEnabled);
}

void QAlarmLinkVideoContent::OnAlarmMgrBtnClicked()
{
    const int iRow = GetCurrentRow();
    const QString strCode =
        iRow >= 0 ? m_pAlarmModel->index(iRow, SourceColumn).data(Qt::UserRole).toString() : QString();
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetUserManager())
        return;

    const auto pUser = Vicore::GetUser(m_pInterfaceSetManager);
    if (!pUser || !pUser->HasMenuRight(MenuRight::EventCenter) || !pUser->HasMenuRight(MenuRight::AlarmLinkPopup)) {
        Notify(tr("No permissions."));
    } else {
        const QJsonObject query{{"action", "jumpToAlarmDetails"}, {"alarmCode", strCode}};
        const QJsonObject jump{{"name", "realTimeEvent"}, {"extentData", QJsonObject{{"query", query}}}};
        const QStringList listTarget{MenuRight::AlarmLinkPopup, "EventCenter", "EventCenter", "realTimeEvent"};
        Vicore::CUIPluginMessage::Instance().PostEvent(
            {Vicore::PluginEvent::SwitchMenu, listTarget,
             QString::fromUtf8(QJsonDocument(jump).toJson(QJsonDocument::Indented))});
    }
    OnCloseBtmClicked();
}

void QAlarmLinkVideoContent::OnCloseBtmClicked()
{
    Ui_QAlarmLinkVideoContent& ui = *m_pUi;
    if (m_pAlarmTableDlg && m_pAlarmTableDlg->isVisible())
        m_pAlarmTableDlg->HidePopOver();
    GetVideoPanel()->CloseAllVideo();
    if (ui.m_pCaptureWnd->IsViewerShown())
        ui.m_pCaptureWnd->CloseThumbViewer();
    StopLinkControlTalk();
    ClearLinkControls();

    // Only the rows go: the records stay, so that repetitions of the alarms already shown are still refused.
    if (m_pAlarmModel)
        m_pAlarmModel->removeRows(0, m_pAlarmModel->rowCount());
    if (!m_bRefreshOnAlarm) {
        m_bRefreshOnAlarm = true;
        ui.m_ckbRefresh->setChecked(false);
    }
    if (isVisible())
        m_ptLastPos = frameGeometry().topLeft();
    if (m_bTalkBtnShown) {
        if (m_bTalking)
            ui.btnTalk->click();
        ui.btnTalk->hide();
        m_bTalkBtnShown = false;
        m_strEmergencyDevId.clear();
    }

    // A minimised main window would otherwise come back with the pop-up's hiding.
    if (QWidget* pTop = m_pParent ? m_pParent->window() : nullptr; pTop && pTop->isMinimized()) {
        pTop->showNormal();
        pTop->showMinimized();
    }
    WyDialog::OnCloseBtmClicked();
}

void QAlarmLinkVideoContent::OnTabbarChanged(int iIndex)
{
    Ui_QAlarmLinkVideoContent& ui = *m_pUi;
    ui.stackedWidget->setCurrentIndex(iIndex);
    const AlarmRecord* pAlarm = CurrentRecord();
    if (!pAlarm)
        return;
    if (iIndex == Page_Map) {
        if (pAlarm->iCategoryId != AccessCategory) {
            ui.wgtPage->setVisible(pAlarm->stuCombination.bCombined);
            ui.pageMapA->OnTabCurrentIndexChange(MapTab_e::Emap);
        } else if (pAlarm->iAlarmType != ParkingEntranceAlarm) {
            ui.stackedWgt->setCurrentIndex(0);
            ui.wgtDetail->RefreshAlarmCardById(m_strCurAlarmCode.toStdString());
            ui.wgtPage->setVisible(pAlarm->stuCombination.bCombined);
        }
    } else if (iIndex == Page_LinkControl) {
        ShowLinkControls(*pAlarm);
    }
}

void QAlarmLinkVideoContent::OnPageChanged(int iCurPage, int /*iTotalPage*/)
{
    m_pUi->stackedWgt->setCurrentIndex(iCurPage);
    (iCurPage == 0 ? m_pUi->pageMapA : m_pUi->pageMapB)->OnTabCurrentIndexChange(MapTab_e::Emap);
}

void QAlarmLinkVideoContent::OnUpdateLayerInfo(const EntranceAlarmInfoParam& struInfo, int iEventType)
{
    if (iEventType == 0)
        m_pUi->pageMapA->OpenParkingLayer(struInfo);
    else if (iEventType == 1)
        m_pUi->pageMapB->OpenParkingLayer(struInfo);
}

void QAlarmLinkVideoContent::OnViewContactClicked()
{
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetUserManager()
        || !m_pInterfaceSetManager->GetDeviceFunctionManager())
        return;
    if (m_iContactSessionId < 1)
        m_iContactSessionId = m_pInterfaceSetManager->GetUserManager()->GetSessionId();
    const auto pDevices = m_pInterfaceSetManager->GetDeviceFunctionManager()->GetDeviceFunction(m_iContactSessionId);
    if (!pDevices)
        return;
    const std::string strCode = m_strCurAlarmCode.toUtf8().toPercentEncoding().toStdString();
    const int iSequence = pDevices->RequestDeviceContacts(strCode);
    if (iSequence > 0 && m_pOperSequence)
        m_pOperSequence->InsertSeq(iSequence);
}

void QAlarmLinkVideoContent::OnNotifyDeviceFunctionState(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param)
{
    if (!m_pOperSequence || !m_pOperSequence->HasSeqIn(param.iSequence)
        || param.eKind != DeviceFuncLogical::DeviceNotice_e::DeviceContacts)
        return;
    HandleDeviceContactResult(param);
}

void QAlarmLinkVideoContent::HandleDeviceContactResult(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param)
{
    if (param.iResult != 0)
        return Notify(tr("Failed to search for device information"));
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetUserManager()
        || !m_pInterfaceSetManager->GetDeviceFunctionManager())
        return;
    const auto pDevices = m_pInterfaceSetManager->GetDeviceFunctionManager()->GetDeviceFunction(
        m_pInterfaceSetManager->GetUserManager()->GetSessionId());
    if (!pDevices)
        return;
    const std::vector<DeviceFuncLogical::DeviceContactInfo> vecDevices = pDevices->GetDeviceContacts(param.iSequence);

    if (!m_pDeviceContactDlg) {
        m_pDeviceContactDlg = new CDeviceContactDlg(this);
        m_pDeviceContactDlg->hide();
    }
    // Laid out off screen first, so that it opens at the size of this answer.
    m_pDeviceContactDlg->hide();
    m_pDeviceContactDlg->setAttribute(Qt::WA_DontShowOnScreen);
    m_pDeviceContactDlg->show();
    m_pDeviceContactDlg->SetDeviceContactInfo(vecDevices);
    m_pDeviceContactDlg->hide();
    m_pDeviceContactDlg->setAttribute(Qt::WA_DontShowOnScreen, false);
    m_pDeviceContactDlg->exec();
}

void QAlarmLinkVideoContent::OnDisarmRequested(const QVariant& /*vtParam*/)
{
    // Later alarms replace the current one while the dialog is open; the disarm is for the one it was opened for.
    m_disarmTarget = DisarmTarget_t{m_strCurSourceCode, m_iCurAlarmType, m_iCurSessionId};
}

void QAlarmLinkVideoContent::OnBlockEvents(AlarmLogical::BlockAlarmParam_t struParam)
{
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetUserManager()
        || !m_pInterfaceSetManager->GetAlarmManager())
        return;
    const DisarmTarget_t target =
        m_disarmTarget.value_or(DisarmTarget_t{m_strCurSourceCode, m_iCurAlarmType, m_iCurSessionId});
    const auto pFunction = AlarmFunction(target.iSessionId);
    if (!pFunction)
        return;
    struParam.strSourceCode = target.strSourceCode.toStdString();
    struParam.iAlarmType = target.iAlarmType;
    const int iSequence = pFunction->BlockAlarm(struParam);
    if (iSequence > 0)
        m_pOperSequence->InsertSeq(iSequence);
}

void QAlarmLinkVideoContent::OnDownloadPicToLocalEx(const QString& strUrl, int iIndex, int iSessionID,
                                                    bool bThumbViewer, const AlarmDetailInfo_t& stuParam)
{
    const AlarmRecord* pAlarm = !stuParam.strAlarmCode.isEmpty() ? &stuParam : CurrentRecord();
    if (!pAlarm)
        return;
    if (!m_pDownloadPicManager) {
        m_pDownloadPicManager = new CDownloadPicManager(nullptr);
        m_pDownloadPicManager->SetInterfaceSetManager(m_pInterfaceSetManager);
        connect(m_pDownloadPicManager, &CDownloadPicManager::SignalDownloadFinishNotify, this,
                &QAlarmLinkVideoContent::OnDownloadFinishNotify);
    }
    CEventInfoCaptureWnd& capture = *m_pUi->m_pCaptureWnd;
    const bool bIdle = bThumbViewer ? capture.IsViewerIdle() : capture.IsPictureIdle();
    const bool bIvs = bIdle && pAlarm->iAlarmType >= FirstRuleAlarmType && pAlarm->iAlarmType <= LastRuleAlarmType;
    m_pDownloadPicManager->DownloadPicToLocal(strUrl, pAlarm->strSourceCode, pAlarm->strSourceName, iIndex, bIvs,
                                              pAlarm->iAlarmType, iSessionID);
}

void QAlarmLinkVideoContent::OnDownloadFinishNotify(const QString& strImagePath)
{
    WYGUI::WyMessageNotify::Instance().AddPictureNotification(tr("Download complete."), strImagePath, true);
}

void QAlarmLinkVideoContent::OnNotifyAlarmFunctionState(const AlarmLogical::IAlarmFunctionObserver::Param& struParam)
{
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetAlarmManager()
        || !m_pInterfaceSetManager->GetUserManager())
        return;
    const auto pFunction = AlarmFunction(struParam.iSessionId);
    if (!pFunction || pFunction->GetObjectId() != struParam.iObjectId)
        return;

    switch (struParam.eKind) {
    case AlarmNotice_e::PictureAdded: {
        const QString strCode = QString::fromStdString(struParam.strAlarmCode);
        AddAlarmPicUrls(strCode, QString::fromStdString(struParam.strPicture));
        if (m_mapAlarmInfo.contains(strCode))
            m_mapAlarmInfo[strCode].listPicUrl = GetAlarmPicUrls(strCode);
        if (strCode == m_strCurAlarmCode)
            UpdateTabsForCurrentAlarm();
        break;
    }
    case AlarmNotice_e::TypeRenamed:
        HandleTypeRenamed(struParam);
        break;
    case AlarmNotice_e::DisarmResult:
        if (struParam.iResult != 0 && m_pOperSequence->HasSeqIn(struParam.iSequence))
            Notify(Vicore::CErrorCode::GetErroCodeInfor({}, struParam.iResult, true, m_iSessionId));
        break;
    case AlarmNotice_e::SnapshotDetail:
    case AlarmNotice_e::OverSpeedDetail:
    case AlarmNotice_e::FaceDetail:
        HandleDetailAnswer(struParam);
        break;
    default:
        break;
    }
}

void QAlarmLinkVideoContent::HandleTypeRenamed(const AlarmLogical::IAlarmFunctionObserver::Param& struParam)
{
    using List = AlarmLogical::TypeList_e;
    AlarmRecord* pAlarm = CurrentRecord();
    if (!pAlarm)
        return;
    const int iCategory = pAlarm->iCategoryId;
    const List eList = struParam.eTypeList;
    const bool bMatches = (iCategory == 3 && eList == List::AlarmInput) || (iCategory == 16 && eList == List::Access)
                          || (iCategory == 2 && (eList == List::VideoChannel || eList == List::VideoChannelCustom))
                          || (iCategory == 21 && (eList == List::Custom || eList == List::CustomSubsystem));
    if (!bMatches || m_iCurAlarmType != struParam.iAlarmType)
        return;
    pAlarm->strAlarmTypeName = QString::fromStdString(struParam.strTypeName);
    // Shown again, not cleared: the alarm keeps its extended views and pictures.
    m_pUi->wgtDetail->SetAlarmInfo(*pAlarm);
    for (int iRow = 0; iRow < m_pAlarmModel->rowCount(); ++iRow) {
        const QModelIndex index = m_pAlarmModel->index(iRow, TypeColumn);
        if (index.data(Qt::UserRole).toInt() == struParam.iAlarmType)
            m_pAlarmModel->setData(index, pAlarm->strAlarmTypeName, Qt::DisplayRole);
    }
}

void QAlarmLinkVideoContent::HandleDetailAnswer(const AlarmLogical::IAlarmFunctionObserver::Param& struParam)
{
    if (QString::fromStdString(struParam.strAlarmCode) != m_strCurAlarmCode)
        return;
    if (struParam.iResult != 0) {
        Notify(Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to get alarm information"), struParam.iResult, true,
                                                    m_iSessionId));
        return;
    }
    const int iSession = struParam.iSessionId;
    switch (struParam.eKind) {
    case AlarmNotice_e::SnapshotDetail:
        m_stuDetailA = {QString::fromStdString(struParam.strPicture), {}};
        FetchDetailPicture(Rules::PicType_DetailA, m_stuDetailA.strUrl, iSession, m_stuDetailA.strFile);
        break;
    case AlarmNotice_e::OverSpeedDetail:
        m_stuDetailB = {QString::fromStdString(struParam.stuOverSpeed.strPlatePicUrl), {}};
        FetchDetailPicture(Rules::PicType_DetailB, m_stuDetailB.strUrl, iSession, m_stuDetailB.strFile);
        break;
    default: {
        m_stuPersonDetail = {QString::fromStdString(struParam.stuFace.strCapturePicUrl),
                             QString::fromStdString(struParam.stuFace.strFacePicUrl),
                             {},
                             {}};
        PersonDetail_t& stuPerson = m_stuPersonDetail;
        const QString strCapture = GetFilePath(stuPerson.captureFaceImageUrl, Rules::PicType_CaptureFace);
        const QString strPerson = GetFilePath(stuPerson.personFaceImageUrl, Rules::PicType_PersonFace);
        if (strCapture.isEmpty() && strPerson.isEmpty())
            return;
        // The person's picture follows the capture's download; without a capture it comes at once.
        if (!strCapture.isEmpty() && !IsLocalFileExist(strCapture)) {
            AddDownLoadTask({Rules::PicType_CaptureFace, stuPerson.captureFaceImageUrl, strCapture, iSession});
            return;
        }
        if (!strCapture.isEmpty())
            stuPerson.strCaptureFaceFile = strCapture;
        FetchDetailPicture(Rules::PicType_PersonFace, stuPerson.personFaceImageUrl, iSession,
                           stuPerson.strPersonFaceFile);
        break;
    }
    }
}

void QAlarmLinkVideoContent::OnDownLoadFinish(int /*iTaskId*/, int iError, const QString& strLocalPath)
{
    const auto position = m_mapDownloadTask.find(strLocalPath);
    if (position == m_mapDownloadTask.end())
        return;
    const AlarmPicDownloadTask task = position->second;
    m_mapDownloadTask.erase(position);

    if (iError != 0) {
        Notify(tr("Failed to download alarm linkage image."));
        KLOG_ERROR("Download Failed.iRet=%d Url=%s.", iError,
                   Common::CSensitiveWordsGuardGlobal::GetInstance()->GetDisplayStr(task.strUrl.toStdString()).c_str());
        return;
    }
    switch (task.iPicType) {
    case Rules::PicType_DetailA:
        m_stuDetailA.strFile = strLocalPath;
        break;
    case Rules::PicType_DetailB:
        m_stuDetailB.strFile = strLocalPath;
        break;
    case Rules::PicType_CaptureFace:
        m_stuPersonDetail.strCaptureFaceFile = strLocalPath;
        FetchDetailPicture(Rules::PicType_PersonFace, m_stuPersonDetail.personFaceImageUrl, task.iSessionId,
                           m_stuPersonDetail.strPersonFaceFile);
        break;
    case Rules::PicType_PersonFace:
        m_stuPersonDetail.strPersonFaceFile = strLocalPath;
        break;
    default:
        break;
    }
}

} // namespace Corvane
