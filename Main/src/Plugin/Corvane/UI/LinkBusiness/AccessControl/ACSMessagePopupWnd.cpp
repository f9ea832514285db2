#include "Corvane/LinkBusiness/AccessControl/ACSMessagePopupWnd.h"

#include "Corvane/LinkBusiness/AccessControl/ACSMessagePopupForm.h"
#include "Corvane/LinkBusiness/AccessControl/RemoteLinkVideoWnd.h"
#include "api/access/AccessControlManager.h"
#include "api/config/RemoteConfigManager.h"
#include "api/group/GroupManager.h"
#include "api/user/UserManager.h"
#include "base/Picture.h"
#include "facade/ErrorCode.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/OperSequence.h"
#include "facade/TimeConvert.h"
#include "facade/events/DoorEventCenter.h"
#include "facade/net/PhotoManager.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyMessageNotify.h"

#include <QDateTime>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace Corvane {

using namespace AccessControlLogical;
using RemoteConfigLogical::ISystemConfigObserver;

namespace {

constexpr int TickMs = 500;
constexpr int ValueWidth = 180;
constexpr QSize DialogSize{988, 550};
constexpr auto PlaceholderFace = "160_empty_face.svg";
constexpr auto NoValue = "--";
/// The photo manager keeps its pictures as JPEG files.
constexpr auto CachedPictureFormat = "jpg";

/// The full text, elided at the right when it does not fit the value column; its tool tip is always the full text.
void SetElided(QLabel* pLabel, const QString& strText)
{
    pLabel->setFixedWidth(ValueWidth);
    const QFontMetrics metrics(pLabel->font());
    pLabel->setText(metrics.horizontalAdvance(strText) >= ValueWidth
                        ? metrics.elidedText(strText, Qt::ElideRight, ValueWidth)
                        : strText);
    pLabel->setToolTip(strText);
}

/// The text elided, or "--" without a tool tip when it is empty.
void SetValue(QLabel* pLabel, const QString& strText)
{
    if (strText.isEmpty()) {
        pLabel->setText(NoValue);
        pLabel->setToolTip({});
    } else {
        SetElided(pLabel, strText);
    }
}

QPixmap Placeholder(const QLabel* pLabel)
{
    return WYGUI::SkinPixmap(RMX::IconPath(PlaceholderFace), {pLabel->width(), pLabel->minimumHeight()})
        .scaled(pLabel->width(), pLabel->minimumHeight(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

/// A downloaded picture at the size of its label; null when the file does not load.
QPixmap LoadPicture(const QString& strPath, const QLabel* pLabel, int iHeight, Qt::TransformationMode eMode)
{
    const QPixmap picture = QPixmap::fromImage(Common::ReadPicture(strPath, CachedPictureFormat));
    if (picture.isNull())
        return {};
    return picture.scaled(pLabel->minimumWidth() - 1, iHeight, Qt::IgnoreAspectRatio, eMode);
}

} // namespace

// Construction

CACSMessagePopupWnd::CACSMessagePopupWnd(QWidget* parent)
    : WyDialog(parent, CloseButton),
      m_pForm(std::make_unique<Form_t>()),
      m_pParent(parent),
      m_pTimer(new QTimer(this)),
      m_pDoorRequests(std::make_unique<Vicore::COperSequence>())
{
    BuildForm();
    SetTitle(tr("Remote Verification"));
    setAttribute(Qt::WA_TranslucentBackground, false);
    setWindowFlags(windowFlags() | Qt::Tool);
    resize(DialogSize);
    InitUi();

    m_pTimer->setInterval(TickMs);
    connect(m_pTimer, &QTimer::timeout, this, &CACSMessagePopupWnd::OnTimeOut);

    qRegisterMetaType<IDoorManagerObserver::Param>("AccessControlLogical::IDoorManagerObserver::Param");
    qRegisterMetaType<ISystemConfigObserver::Param>("RemoteConfigLogical::ISystemConfigObserver::Param");
    qRegisterMetaType<GroupLogical::IGroupObserver::Param>("GroupLogical::IGroupObserver::Param");
    connect(this, &CACSMessagePopupWnd::SignalNotifyDoorManagerState, this,
            &CACSMessagePopupWnd::OnNotifyDoorManagerState);
    connect(this, &CACSMessagePopupWnd::SignalNotifySystemConfigState, this,
            &CACSMessagePopupWnd::OnNotifySystemConfigState);
    connect(this, &CACSMessagePopupWnd::SignalNotifyGroupManagerState, this,
            &CACSMessagePopupWnd::OnNotifyGroupManagerState);
    connect(m_pForm->pBtnOpenDoor, &QPushButton::clicked, this, &CACSMessagePopupWnd::OnOpenDoor);
    connect(m_pForm->pBtnIgnore, &QPushButton::clicked, this, &CACSMessagePopupWnd::OnIgnoreNews);
    connect(m_pForm->pBtnPre, &QPushButton::clicked, this, &CACSMessagePopupWnd::OnBtnPreClicked);
    connect(m_pForm->pBtnNext, &QPushButton::clicked, this, &CACSMessagePopupWnd::OnBtnNextClicked);

    setObjectName("CACSMessagePopupWnd");
    RMX::ApplyStyleSheet(this, "Corvane");
}

CACSMessagePopupWnd::~CACSMessagePopupWnd()
{
    m_registration.DetachObservers();
}

void CACSMessagePopupWnd::InitUi()
{
    Form_t& form = *m_pForm;
    form.pBtnPre->SetBackgroundImage(RMX::IconPath("20_general_triangulararrow_left.svg"));
    form.pBtnNext->SetBackgroundImage(RMX::IconPath("20_general_triangulararrow_right.svg"));
    form.pBtnOpenDoor->setVisible(true);
    form.pWidgetBtn->setVisible(true);
    form.pBtnIgnore->setText(tr("Ignore"));
    form.pLbFace->setPixmap(Placeholder(form.pLbFace));
    form.pPicCapture->setPixmap(Placeholder(form.pLbFace));
    form.pLblRemoteNum->setText("0");
    m_pendingList.clear();
    m_viewedList.clear();
    form.pLblRemoteNum->hide();
}

void CACSMessagePopupWnd::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    if (!pFacade)
        return;
    m_pFacade = pFacade;
    if (!m_pFacade->GetAccessControlManager() || !m_pFacade->GetUserManager() || !m_pFacade->GetGroupManager()
        || !m_pFacade->GetRemoteConfigManager())
        return;

    m_registration.DetachObservers();
    m_registration.AttachObserver(DoorManager(), static_cast<IDoorManagerObserver*>(this));
    m_registration.AttachObserver(SystemConfig(), static_cast<ISystemConfigObserver*>(this));
    m_registration.AttachObserver(m_pFacade->GetGroupManager()->GetGroup(CurrentSessionId()),
                                  static_cast<GroupLogical::IGroupObserver*>(this));
    m_pForm->pPlayWnd->SetInterfaceSetManager(m_pFacade);

    if (m_bEventsConnected)
        return;
    m_bEventsConnected = true;
    Vicore::CDoorEventCenterManager::Instance().Init();
    connect(Vicore::CDoorEventCenterManager::Instance().GetDoorEventCenter(),
            &Vicore::CDoorEventCenter::SignalDoorEvent, this, &CACSMessagePopupWnd::OnDoorEvent);
    Vicore::CGlobalPhotoManager::Instance().Init();
    if (auto* pPhotos = Vicore::CGlobalPhotoManager::Instance().GetPhotoManager())
        connect(pPhotos, &Vicore::CPhotoManager::SignalDownLoadFinish, this, &CACSMessagePopupWnd::OnDownLoadFinish);
}

void CACSMessagePopupWnd::UnInit()
{
    if (m_bEventsConnected) {
        m_bEventsConnected = false;
        Vicore::CGlobalPhotoManager::Instance().Uninit();
        Vicore::CDoorEventCenterManager::Instance().UnInit();
        disconnect(Vicore::CDoorEventCenterManager::Instance().GetDoorEventCenter(), nullptr, this, nullptr);
        if (auto* pPhotos = Vicore::CGlobalPhotoManager::Instance().GetPhotoManager())
            disconnect(pPhotos, nullptr, this, nullptr);
    }
    if (!m_pFacade || !m_pFacade->GetAccessControlManager() || !m_pFacade->GetUserManager()
        || !m_pFacade->GetGroupManager() || !m_pFacade->GetRemoteConfigManager())
        return;
    m_registration.DetachObservers();
    m_pTimer->stop();
    m_pForm->pPlayWnd->UnInit();
}

bool CACSMessagePopupWnd::IsTicking() const
{
    return m_pTimer->isActive();
}

// Showing and closing

void CACSMessagePopupWnd::OnCloseBtmClicked()
{
    m_pForm->pPlayWnd->CloseAllVideo();
    WyDialog::OnCloseBtmClicked();
}

void CACSMessagePopupWnd::resizeEvent(QResizeEvent* event)
{
    WyDialog::resizeEvent(event);
}

void CACSMessagePopupWnd::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    WyDialog::showEvent(event);
}

void CACSMessagePopupWnd::ShowCentred()
{
    QWidget* pAnchor = m_pParent && m_pParent->parentWidget() ? m_pParent->parentWidget() : m_pParent;
    QScreen* pScreen = pAnchor ? pAnchor->screen() : QGuiApplication::primaryScreen();
    show();
    if (pScreen) {
        const QRect area = pScreen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    activateWindow();
}

// Door events

void CACSMessagePopupWnd::OnDoorEvent(DoorEvent_t* pDoorEvent)
{
    if (!pDoorEvent || m_bSuppressed)
        return;
    const DoorEvent_t stuEvent = *pDoorEvent;
    if (stuEvent.iEventType != RemoteVerificationEvent)
        return;

    if (isVisible()) {
        activateWindow();
        show();
    } else {
        ShowCentred();
    }
    AddMessage(MakeAcsMessage(stuEvent), MakeAcsPerson(stuEvent));
    if (!m_pTimer->isActive())
        m_pTimer->start();
}

void CACSMessagePopupWnd::AddMessage(const AcsMessageInfo_t& message, const AcsPersonInfo_t& person)
{
    if (!m_pTimer->isActive())
        m_pTimer->start();
    m_pendingList.append(message);
    if (!person.strPersonId.isEmpty())
        m_mapPersons[person.strPersonId] = person;
    m_strRequestedDoor = message.strDoorChannelId;
    if (const auto pConfig = SystemConfig())
        m_iRequestSeq = pConfig->RequestLinkedChannels(m_strRequestedDoor.toStdString());
}

void CACSMessagePopupWnd::OnTimeOut()
{
    const quint64 ullNow = quint64(QDateTime::currentSecsSinceEpoch());
    RemoveExpiredMessages(m_viewedList, ullNow);
    RemoveExpiredMessages(m_pendingList, ullNow);

    if (m_pendingList.isEmpty()) {
        if (m_viewedList.isEmpty()) {
            m_pTimer->stop();
            return OnCloseBtmClicked();
        }
        m_pendingList.prepend(m_viewedList.takeFirst());
    }

    const int iWaiting = m_pendingList.size() - 1;
    m_pForm->pLblRemoteNum->setText(iWaiting > 0 ? QString::number(iWaiting) : QString());
    m_pForm->pLblRemoteNum->setVisible(iWaiting > 0);
    if (!IsSameMessage(m_pendingList.first(), m_shownMessage))
        ShowCurrentMessage();
}

void CACSMessagePopupWnd::UpdateButtons()
{
    const int iWaiting = m_pendingList.size() - 1;
    m_pForm->pBtnNext->setEnabled(m_pendingList.size() >= 2);
    m_pForm->pLblRemoteNum->setVisible(m_pendingList.size() >= 2);
    m_pForm->pBtnPre->setEnabled(!m_viewedList.isEmpty());
    m_pForm->pLblRemoteNum->setText(iWaiting > 0 ? QString::number(iWaiting) : QString());
}

void CACSMessagePopupWnd::ShowCurrentMessage()
{
    if (m_pendingList.isEmpty()) {
        m_pTimer->stop();
        return OnCloseBtmClicked();
    }
    UpdateButtons();

    const AcsMessageInfo_t message = m_pendingList.first();
    if (IsSameMessage(message, m_shownMessage)) {
        m_shownMessage = message;
        return;
    }
    if (!Vicore::CGlobalPhotoManager::Instance().GetPhotoManager())
        return;

    // No picture of the previous person may stay beside Open while this one's pictures are missing.
    ResetShownPictures();
    ShowPicture(m_pForm->pLbFace, message.strFaceUrl, int(Vicore::DownloadType_e::Face), m_strPendingFacePath);
    m_pForm->pWgtCapture->setVisible(!message.strCaptureUrl.isEmpty());
    if (!message.strCaptureUrl.isEmpty())
        ShowPicture(m_pForm->pPicCapture, message.strCaptureUrl, int(Vicore::DownloadType_e::Capture),
                    m_strPendingCapturePath);
    if (message.strPersonId.isEmpty())
        ResetPersonInfo();
    else
        ShowPersonInfo(message.strPersonId);

    if (message.strDoorName.isEmpty()) {
        m_pForm->pLblDoor->setText(NoValue);
        m_pForm->pLblDoor->setToolTip({});
    } else {
        SetElided(m_pForm->pLblDoor, message.strDoorName);
    }
    const Vicore::CTimeConvert& times = Vicore::CTimeConvert::GetInstance();
    const QString strTime = times.GetFormatLocalTime(
        QDateTime::fromSecsSinceEpoch(qint64(message.ullEventTime & 0xFFFFFFFFu)), times.GetConfigTimeForamt());
    m_pForm->pLblTime->setText(strTime);
    m_pForm->pLblTime->setToolTip(strTime);

    m_pForm->pPlayWnd->CloseAllVideo();
    if (const QStringList channels = LinkedChannels(message.strDoorChannelId); !channels.isEmpty())
        m_pForm->pPlayWnd->OpenLinkVideo(channels);
    m_shownMessage = message;
}

void CACSMessagePopupWnd::ResetShownPictures()
{
    m_strPendingFacePath.clear();
    m_strPendingCapturePath.clear();
    m_pForm->pLbFace->setPixmap(Placeholder(m_pForm->pLbFace));
    m_pForm->pPicCapture->setPixmap(Placeholder(m_pForm->pLbFace));
}

void CACSMessagePopupWnd::ResetPersonInfo()
{
    m_pForm->pLblName->setText(tr("Unknown"));
    m_pForm->pLblName->setToolTip(tr("Unknown"));
    for (QLabel* pLabel : {m_pForm->pLblCardNo, m_pForm->pLblStuffID, m_pForm->pLblTel, m_pForm->pLblCertificateNo,
                           m_pForm->pLblDepartment})
        SetValue(pLabel, {});
}

void CACSMessagePopupWnd::ShowPicture(QLabel* pLabel, const QString& strUrl, int iKind, QString& strPendingPath)
{
    if (strUrl.isEmpty()) {
        pLabel->setPixmap(Placeholder(pLabel));
        return;
    }
    const auto eKind = Vicore::DownloadType_e(iKind);
    const QString strPath = Vicore::CPhotoManager::GetLocalPathByUrl(strUrl, eKind);
    if (const QPixmap picture = LoadPicture(strPath, pLabel, pLabel->maximumHeight(), Qt::FastTransformation);
        !picture.isNull())
        return pLabel->setPixmap(picture);
    auto* pPhotos = Vicore::CGlobalPhotoManager::Instance().GetPhotoManager();
    if (pPhotos && pPhotos->DownloadPictureByUrl(strUrl, eKind) > 0)
        strPendingPath = strPath;
}

void CACSMessagePopupWnd::ShowPersonInfo(const QString& strPersonId)
{
    Form_t& form = *m_pForm;
    const auto found = m_mapPersons.constFind(strPersonId);
    if (found == m_mapPersons.constEnd()) {
        form.pLblName->setText(tr("Unknown"));
        form.pLblCardNo->setText(NoValue);
        form.pLblStuffID->setText(strPersonId);
        form.pLblTel->setText(NoValue);
        form.pLblCertificateNo->setText(NoValue);
        form.pLblDepartment->setText(NoValue);
        return;
    }

    const AcsPersonInfo_t& person = *found;
    SetElided(form.pLblName, person.strName.isEmpty() ? tr("Unknown") : person.strName);
    SetValue(form.pLblCardNo,
             WYGUI::WySingleton<Vicore::CGlobalInfo>::Instance().GetACSCardNoConvert(person.strCardNo));
    SetValue(form.pLblStuffID, person.strPersonId);
    SetValue(form.pLblTel, person.strTelephone);
    QString strCertificate;
    if (!person.strCertificateNo.isEmpty()) {
        const QString strType = GetCertificateTypeName(person.iCertificateType);
        strCertificate = strType.isEmpty() ? person.strCertificateNo : strType + "-" + person.strCertificateNo;
    }
    SetValue(form.pLblCertificateNo, strCertificate);
    SetValue(form.pLblDepartment, person.strDepartments);
}

QStringList CACSMessagePopupWnd::LinkedChannels(const QString& strDoorChannelId) const
{
    if (const auto cached = m_mapLinkChannels.constFind(strDoorChannelId); cached != m_mapLinkChannels.constEnd())
        return *cached;
    QStringList channels;
    if (const auto pConfig = SystemConfig()) {
        for (const std::string& strId : pConfig->GetLinkedChannels(strDoorChannelId.toStdString()))
            channels << QString::fromStdString(strId);
    }
    return channels;
}

// Stepping and answering

void CACSMessagePopupWnd::OnBtnNextClicked()
{
    if (m_pendingList.size() <= 1)
        return;
    m_viewedList.prepend(m_pendingList.takeFirst());
    ShowCurrentMessage();
}

void CACSMessagePopupWnd::OnBtnPreClicked()
{
    if (m_viewedList.isEmpty())
        return;
    m_pendingList.prepend(m_viewedList.takeFirst());
    ShowCurrentMessage();
}

void CACSMessagePopupWnd::RemoveCurrentMessage()
{
    if (!m_pendingList.isEmpty())
        m_pendingList.removeFirst();
    if (!m_pendingList.isEmpty())
        return;
    if (m_viewedList.isEmpty()) {
        m_pTimer->stop();
        return OnCloseBtmClicked();
    }
    m_pendingList.prepend(m_viewedList.takeFirst());
}

void CACSMessagePopupWnd::OnIgnoreNews()
{
    RemoveCurrentMessage();
    ShowCurrentMessage();
}

void CACSMessagePopupWnd::OnOpenDoor()
{
    const auto pDoors = DoorManager();
    if (!pDoors)
        return;
    if (!m_pendingList.isEmpty()) {
        int iSequence = -1;
        const int iResult =
            pDoors->ControlDoor(m_pendingList.first().strDoorChannelId.toStdString(), DoorCommand_e::Open, &iSequence);
        // Only an accepted request with a sequence number has a result to wait for.
        if (iResult == 0 && iSequence != -1)
            m_pDoorRequests->InsertSeq(iSequence);
    }
    RemoveCurrentMessage();
    ShowCurrentMessage();
}

void CACSMessagePopupWnd::ShowDoorControlFailure(int iResult, int iSessionId) const
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(
        Vicore::CErrorCode::GetErroCodeInfor(tr("Failed to control door"), iResult, true, iSessionId));
}

// Notices

void CACSMessagePopupWnd::OnNotify(const IDoorManagerObserver::Param& param)
{
    emit SignalNotifyDoorManagerState(param);
}

void CACSMessagePopupWnd::OnNotify(const ISystemConfigObserver::Param& param)
{
    emit SignalNotifySystemConfigState(param);
}

void CACSMessagePopupWnd::OnNotify(const GroupLogical::IGroupObserver::Param& param)
{
    if (param.eKind == GroupLogical::GroupNotice_e::DevicesDeleted)
        emit SignalNotifyGroupManagerState(param);
}

void CACSMessagePopupWnd::OnNotifyGroupManagerState(GroupLogical::IGroupObserver::Param) {}

void CACSMessagePopupWnd::OnNotifyDoorManagerState(IDoorManagerObserver::Param struParam)
{
    switch (struParam.eKind) {
    case DoorNotice_e::ControlResult:
        if (!m_pDoorRequests->HasSeqIn(struParam.iSequence))
            return;
        if (struParam.iResult != 0)
            ShowDoorControlFailure(struParam.iResult, struParam.iSessionId);
        m_strLastControlledDoor = struParam.strChannelId;
        return;
    case DoorNotice_e::ControlFault:
        if (!m_strLastControlledDoor.empty() && struParam.strChannelId == m_strLastControlledDoor)
            ShowDoorControlFailure(struParam.iResult, struParam.iSessionId);
        return;
    default:
        return;
    }
}

void CACSMessagePopupWnd::OnNotifySystemConfigState(ISystemConfigObserver::Param struParam)
{
    if (struParam.eKind != RemoteConfigLogical::SystemConfigNotice_e::LinkedChannels || struParam.iResult != 0
        || QString::fromStdString(struParam.strChannelId) != m_strRequestedDoor || struParam.iSequence != m_iRequestSeq)
        return;
    UpdateLinkChannels();
}

void CACSMessagePopupWnd::UpdateLinkChannels()
{
    const auto pConfig = SystemConfig();
    if (!pConfig)
        return;
    QStringList channels;
    for (const std::string& strId : pConfig->GetLinkedChannels(m_strRequestedDoor.toStdString()))
        channels << QString::fromStdString(strId);
    m_mapLinkChannels[m_strRequestedDoor] = channels;
    ShowCurrentMessage();
}

void CACSMessagePopupWnd::OnDownLoadFinish(int, int nRet, QString strFilePath)
{
    if (nRet != 0)
        return;
    if (strFilePath == m_strPendingFacePath) {
        if (const QPixmap picture =
                LoadPicture(strFilePath, m_pForm->pLbFace, m_pForm->pLbFace->maximumHeight(), Qt::SmoothTransformation);
            !picture.isNull())
            m_pForm->pLbFace->setPixmap(picture);
    } else if (strFilePath == m_strPendingCapturePath) {
        if (const QPixmap picture = LoadPicture(strFilePath, m_pForm->pPicCapture, m_pForm->pPicCapture->height(),
                                                Qt::SmoothTransformation);
            !picture.isNull())
            m_pForm->pPicCapture->setPixmap(picture);
    }
}

// The logic layer

int CACSMessagePopupWnd::CurrentSessionId() const
{
    return m_pFacade && m_pFacade->GetUserManager() ? m_pFacade->GetUserManager()->GetSessionId() : -1;
}

std::shared_ptr<IDoorManager> CACSMessagePopupWnd::DoorManager() const
{
    if (!m_pFacade || !m_pFacade->GetAccessControlManager() || !m_pFacade->GetUserManager())
        return nullptr;
    return m_pFacade->GetAccessControlManager()->GetDoorManager(CurrentSessionId());
}

std::shared_ptr<RemoteConfigLogical::ISystemConfig> CACSMessagePopupWnd::SystemConfig() const
{
    if (!m_pFacade || !m_pFacade->GetRemoteConfigManager() || !m_pFacade->GetUserManager())
        return nullptr;
    return m_pFacade->GetRemoteConfigManager()->GetSystemConfig(CurrentSessionId());
}

} // namespace Corvane
