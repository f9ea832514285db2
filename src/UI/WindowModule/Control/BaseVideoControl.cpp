#include "WindowModule/Control/BaseVideoControl.h"

#include "WindowModule/Window/ShowIvsRule.h"
#include "api/group/GroupManager.h"
#include "api/user/SiteManager.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/ErrorCode.h"
#include "facade/FisheyeRealizer.h"
#include "facade/GlobalPlayInfo.h"
#include "facade/LocalSettings.h"
#include "facade/QCommon.h"
#include "facade/StorageFilePathUtil.h"
#include "widgets/WyMessageNotify.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace WindowModule {

using namespace GroupLogical;
using namespace VideoLogical;

namespace {

/// Its name means nothing outside its own site.
constexpr auto RootOrganizationId = "001";
constexpr int NotSupported = -1;

QString CodecName(EncodeType_e eType)
{
    static const std::map<EncodeType_e, QString> Names = {
        {EncodeType_e::Mpeg4, "MPEG4"}, {EncodeType_e::H264Baseline, "H.264"},
        {EncodeType_e::H264, "H.264"},  {EncodeType_e::H264Standard, "H.264"},
        {EncodeType_e::Mjpeg, "MJPEG"}, {EncodeType_e::Jpeg, "MJPEG"},
        {EncodeType_e::Avs, "AVS"},     {EncodeType_e::Mpeg2, "MPEG2"},
        {EncodeType_e::Vnc, "VNC"},     {EncodeType_e::Svac, "SVAC"},
        {EncodeType_e::H265, "H.265"},
    };
    const auto name = Names.find(eType);
    return name == Names.end() ? QString() : name->second;
}

QString FileNamePart(const std::string& strText)
{
    QString strPart = QString::fromStdString(strText);
    RMX::QCommon::ReplaceSpecialChar(strPart);
    return strPart.isEmpty() ? "-" : strPart;
}

/// The configured record folder, else the one in the local data folder, ending in a separator.
QString RecordFolder(const std::string& strConfigured)
{
    QString strFolder = QString::fromStdString(strConfigured);
    if (strFolder.isEmpty())
        strFolder = RMX::QCommon::GetLocalDataDirPath() + "/Record/";
    if (!strFolder.endsWith('/') && !strFolder.endsWith('\\'))
        strFolder += '/';
    return QDir::toNativeSeparators(strFolder);
}

struct RecordNames_t
{
    std::string strChannelId;
    std::string strChannel;
    std::string strDevice;
    std::string strOrganization;
};

QStringList RecordNameParts(LocalConfigLogical::FileNaming_e eNaming, const RecordNames_t& names)
{
    const QString time = QDateTime::currentDateTime().toString("yyyy-MM-dd-hhmmsszzz");
    const QString id = FileNamePart(names.strChannelId);
    const QString channel = FileNamePart(names.strChannel);
    const QString device = FileNamePart(names.strDevice);
    const QString organization = FileNamePart(names.strOrganization);

    using Naming = LocalConfigLogical::FileNaming_e;
    switch (eNaming) {
    case Naming::TimeId:
        break;
    case Naming::TimeChannel:
        return {time, channel};
    case Naming::IdTime:
        return {id, time};
    case Naming::ChannelTime:
        return {channel, time};
    case Naming::TimeOrganisationDeviceChannel:
        return {time, organization, device, channel};
    case Naming::OrganisationDeviceChannelTime:
        return {organization, device, channel, time};
    case Naming::TimeDeviceChannel:
        return {time, device, channel};
    case Naming::DeviceChannelTime:
        return {device, channel, time};
    }
    return {time, id};
}

} // namespace

CBaseVideoControl::CBaseVideoControl(VideoKind_e eKind, QObject* pParent) : CWndControl(pParent), m_eKind(eKind)
{
    connect(&Vicore::CFisheyeRealizer::Instance(), &Vicore::CFisheyeRealizer::sgnNotifyFisheyeState, this,
            &CBaseVideoControl::OnNotifyFisheyeState);
}

void CBaseVideoControl::UnInit()
{
    disconnect(&Vicore::CFisheyeRealizer::Instance(), nullptr, this, nullptr);
    SetInterfaceSetManager(nullptr);
    CWndControl::UnInit();
}

bool CBaseVideoControl::QueryShowIvsRule() const
{
    return m_pShowIvsRule && m_pShowIvsRule->CanShowIvsTarget();
}

void CBaseVideoControl::ReleasePlayerState()
{
    SuspendFisheye();
    Vicore::CFisheyeRealizer::Instance().RemoveFisheyePlayInfo(GetPlayHandle());
    if (const auto pPlayer = GetPlayer())
        Vicore::CGlobalPlayInfo::Instance().DetachComponent(pPlayer.get());

    m_bAudioOpen = false;
    m_iAudioInput = AudioInput_Mix;
    m_bPrivacyMaskRemoved = false;
    m_overlays.clear();
    m_shownOverlays.clear();
    m_fisheyeCircle = {};
}

void CBaseVideoControl::ShowNotice(const QString& strText)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText);
}

void CBaseVideoControl::ShowErrorNotice(const QString& strFallback, int iResult) const
{
    ShowNotice(Vicore::CErrorCode::GetErroCodeInfor(strFallback, iResult, true, GetSessionId()));
}

// Look-ups

std::shared_ptr<IGroup> CBaseVideoControl::Group() const
{
    return Vicore::GetGroup(GetInterfaceSetManager(), GetSessionId());
}

bool CBaseVideoControl::GetDeviceInfoByChannel(const std::string& strChannelId, ChannelInfo_t& channel) const
{
    const auto pGroup = Group();
    return pGroup && pGroup->GetChannelInfoByCode(strChannelId, channel);
}

std::optional<ChannelInfo_t> CBaseVideoControl::FindChannel(const std::string& strChannelId) const
{
    ChannelInfo_t channel;
    return GetDeviceInfoByChannel(strChannelId, channel) ? std::optional(channel) : std::nullopt;
}

std::optional<DeviceInfo_t> CBaseVideoControl::FindDevice(const std::string& strChannelId) const
{
    const auto pGroup = Group();
    DeviceInfo_t device;
    return pGroup && pGroup->GetDevInfoByChnID(strChannelId, device) ? std::optional(device) : std::nullopt;
}

std::optional<UserLogical::CurrentLoginInfo_t> CBaseVideoControl::FindLogin() const
{
    const auto pLogin = Vicore::GetLoginManager(GetInterfaceSetManager(), GetSessionId());
    UserLogical::CurrentLoginInfo_t login;
    return pLogin && pLogin->GetCurrentLoginInfo(login) == WndResult_Ok ? std::optional(login) : std::nullopt;
}

bool CBaseVideoControl::HasChannelCapability(quint64 uMask) const
{
    const auto channel = FindChannel();
    return channel && channel->HasCapability(uMask);
}

bool CBaseVideoControl::IsCurrentSession() const
{
    const auto* pUsers = GetInterfaceSetManager() ? GetInterfaceSetManager()->GetUserManager() : nullptr;
    return !pUsers || GetSessionId() < 1 || GetSessionId() == pUsers->GetSessionId();
}

bool CBaseVideoControl::IsOwnSession(int iSessionId) const
{
    if (iSessionId == GetSessionId())
        return true;
    const auto* pUsers = GetInterfaceSetManager() ? GetInterfaceSetManager()->GetUserManager() : nullptr;
    return GetSessionId() < 1 && pUsers && iSessionId == pUsers->GetSessionId();
}

QString CBaseVideoControl::QueryChannelText(int iSessionId) const
{
    auto* pUsers = GetInterfaceSetManager() ? GetInterfaceSetManager()->GetUserManager() : nullptr;
    const auto pSites = pUsers ? pUsers->GetSiteManager() : nullptr;
    UserLogical::UserSiteInfo_t site;
    return pSites && pSites->GetSiteInfoBySessionId(iSessionId, site) ? QString::fromStdString(site.strSiteName)
                                                                      : QString();
}

std::string CBaseVideoControl::GetOrganizationName(const DeviceInfo_t& device, int iSessionId) const
{
    // The root of another site is known by that site's name.
    const auto* pUsers = GetInterfaceSetManager() ? GetInterfaceSetManager()->GetUserManager() : nullptr;
    const bool bOtherSite = iSessionId >= 0 && pUsers && iSessionId != pUsers->GetSessionId();
    if (bOtherSite && device.strOrganizationId == RootOrganizationId)
        return QueryChannelText(iSessionId).toStdString();
    std::string strName;
    if (const auto pGroup = Vicore::GetGroup(GetInterfaceSetManager(), iSessionId))
        pGroup->GetDepartrmentNameByCodeDev(device.strId, strName);
    return strName;
}

bool CBaseVideoControl::HasOperateRight(ChannelRight_e eRight) const
{
    const auto pPlayer = GetPlayer();
    return pPlayer && pPlayer->HasOperateRight(eRight);
}

// The picture

bool CBaseVideoControl::GetPictureSize(int& iWidth, int& iHeight)
{
    const auto pPlayer = GetPlayer();
    return pPlayer && pPlayer->GetPictureSize(iWidth, iHeight);
}

QSize CBaseVideoControl::GetPictureSize()
{
    QSize size;
    return GetPictureSize(size.rwidth(), size.rheight()) ? size : QSize(0, 0);
}

bool CBaseVideoControl::SetDisplayRegion(const DisplayRegion_t& region, Common::VideoWndId_t videoWndId, bool bEnable)
{
    const auto pPlayer = GetPlayer();
    return pPlayer && pPlayer->SetDisplayRegion(region, videoWndId, bEnable);
}

void CBaseVideoControl::SetVideoCallBackEnable(VideoCallback_e eType, bool bOpen)
{
    const auto pPlayer = GetPlayer();
    if (!pPlayer) {
        KLOG_ERROR("Call function failed. WndInfo preview is NULL");
        return;
    }
    if (const int iResult = pPlayer->EnableVideoCallback(eType, bOpen); iResult != WndResult_Ok) {
        KLOG_ERROR("SetVideoCallBackEnable failed, iRet:%d CallBackType:%d bOpen:%d.", iResult, int(eType), bOpen);
        return;
    }
    if (eType != VideoCallback_e::Ivs)
        return;
    if (const auto device = FindDevice(); device && device->iType != DeviceType::StorageServer)
        pPlayer->EnableVideoCallback(VideoCallback_e::IvsTracks, bOpen);
}

int CBaseVideoControl::SetColor(const VideoColor_t& color)
{
    return GetPlayer() ? GetPlayer()->SetColor(color) : WndResult_Failed;
}

void CBaseVideoControl::SetStreamSwitchA(bool bOn)
{
    if (const auto pPlayer = GetPlayer())
        pPlayer->SetStreamSwitchA(bOn);
    if (bOn)
        EnableIvsData();
}

void CBaseVideoControl::SetStreamSwitchB(bool bOn)
{
    if (const auto pPlayer = GetPlayer())
        pPlayer->SetStreamSwitchB(bOn);
    if (bOn)
        EnableIvsData();
}

int CBaseVideoControl::GetStreamSwitchAState() const
{
    return GetPlayer() && HasChannelCapability(ChannelCapability::CrowdMap) ? IsStreamSwitchA() : NotSupported;
}

int CBaseVideoControl::GetStreamSwitchBState() const
{
    return GetPlayer() && HasChannelCapability(ChannelCapability::VehicleDensity) ? IsStreamSwitchB() : NotSupported;
}

bool CBaseVideoControl::GetBitRate(int& iKbps) const
{
    const auto pPlayer = GetPlayer();
    if (!pPlayer)
        return false;
    iKbps = int(pPlayer->GetBitRate());
    return true;
}

QString CBaseVideoControl::GetStreamInfoText()
{
    const auto pPlayer = GetPlayer();
    const QSize size = GetPictureSize();
    int iBitRate = 0;
    if (!GetBitRate(iBitRate) || size.isEmpty() || iBitRate <= 0 || !CanShowStreamInfo())
        return {};

    QStringList parts{CodecName(pPlayer->GetVideoEncodeType()),
                      QString("%1*%2, %3kbps").arg(size.width()).arg(size.height()).arg(iBitRate)};
    if (const std::optional<double> lossRate = GetShownLossRate())
        parts << QString::number(*lossRate * 100) + '%';
    parts.removeAll({});
    return parts.join(", ");
}

// Sound

bool CBaseVideoControl::CheckAudioRight() const
{
    const bool bGranted = HasOperateRight(ChannelRight_e::Audio);
    if (!bGranted)
        ShowNotice(tr("Failed to play the audio. Please obtain the required permissions to play it."));
    return bGranted;
}

int CBaseVideoControl::OpenAudio(bool bOpen)
{
    const auto pPlayer = GetPlayer();
    if (!pPlayer)
        return WndResult_InvalidWnd;

    Vicore::CGlobalPlayInfo& playInfo = Vicore::CGlobalPlayInfo::Instance();
    if (!bOpen) {
        m_bAudioOpen = false;
        pPlayer->CloseSound();
        playInfo.DetachComponent(pPlayer.get());
        return WndResult_Ok;
    }

    if (!CheckAudioRight())
        return WndResult_Failed;
    if (!pPlayer->IsSoundOpen()) {
        playInfo.StopSoundWithInstance();
        if (const int iResult = pPlayer->OpenSound(); iResult != WndResult_Ok)
            return iResult;
    }
    m_bAudioOpen = true;
    playInfo.SaveOpenSoundInstance(pPlayer);
    return WndResult_Ok;
}

bool CBaseVideoControl::IsAudioOpen() const
{
    const auto pPlayer = GetPlayer();
    return m_bAudioOpen && pPlayer && pPlayer->IsSoundOpen();
}

// Local recording

bool CBaseVideoControl::GetLocalRecordInfo(const std::string& strChannelId, const std::string& strChannelName,
                                           std::string& strPath, int& iSizeMB, int iSessionId) const
{
    LocalConfigLogical::ILocalConfig* pConfig =
        GetInterfaceSetManager() ? GetInterfaceSetManager()->GetLocalConfig() : nullptr;
    if (!pConfig)
        return false;
    LocalConfigLogical::IFileStorageConfig* pStorage = pConfig->GetFileStorageConfig();
    if (!pStorage) {
        strPath = GetSaveFilePath({}).toStdString();
        return true;
    }
    const LocalConfigLogical::FileStorageConfig_t storage = pStorage->Get();
    iSizeMB = storage.iRecordSizeMB;
    const QString strFolder = RecordFolder(storage.strRecordPath);
    if (!GetInterfaceSetManager()->GetGroupManager())
        return true;

    RecordNames_t names{strChannelId, strChannelName, {}, {}};
    std::string strDevCode;
    if (const auto pGroup = Vicore::GetGroup(GetInterfaceSetManager(), iSessionId); !pGroup) {
        KLOG_ERROR("pGroup is null!!!!!");
    } else if (ChannelInfo_t channel; !pGroup->GetChannelInfoByCode(strChannelId, channel)) {
        KLOG_ERROR("GetChannelInfoByCode[%s] failed!!!!!", strChannelId.c_str());
    } else if ((strDevCode = channel.strDeviceId).empty()) {
        KLOG_ERROR("strDevCode[%s] is empty!!", strDevCode.c_str());
    } else if (DeviceInfo_t device; !pGroup->GetDevInfoByCode(strDevCode, device)) {
        KLOG_ERROR("GetDevInfoByCode[%s] failed!!!", strDevCode.c_str());
    } else {
        if (device.strName.empty())
            KLOG_ERROR("strDeviceName[%s] or strDevCode[%s] is empty!!", device.strName.c_str(), strDevCode.c_str());
        names.strDevice = device.strName;
        names.strOrganization = GetOrganizationName(device, iSessionId);
    }
    if (strChannelId.empty() || strChannelName.empty() || names.strDevice.empty() || strDevCode.empty()
        || names.strOrganization.empty())
        KLOG_ERROR(
            "codeChannel[%s] or strChannelName[%s] or strDeviceName[%s] or strDevCode[%s] or strOrgName[%s] is empty!!",
            strChannelId.c_str(), strChannelName.c_str(), names.strDevice.c_str(), strDevCode.c_str(),
            names.strOrganization.c_str());
    KLOG_DEBUG("codeChannel[%s] strChannelName[%s] strDeviceName[%s] strDevCode[%s] strOrgName[%s]",
               strChannelId.c_str(), strChannelName.c_str(), names.strDevice.c_str(), strDevCode.c_str(),
               names.strOrganization.c_str());

    const QString strName = RecordNameParts(storage.eRecordNaming, names).join('_') + ".dav";
    strPath = GetSaveFilePath(strFolder + strName).toStdString();
    return true;
}

QString CBaseVideoControl::GetSaveFilePath(const QString& strPath)
{
    using Vicore::StorageFilePathUtil;
    const QString strResult = StorageFilePathUtil::SameFilePathToReName(StorageFilePathUtil::GetClipFlilePath(strPath));
    if (QFileInfo(strResult).isDir())
        KLOG_INFO("Duplicate file name");
    KLOG_DEBUG("GetSaveFilePath strSrcPath[%s], strDstPath[%s]", qUtf8Printable(strPath), qUtf8Printable(strResult));
    return strResult;
}

void CBaseVideoControl::GetLocalRecordParam(int& iRecordType, int& iHandle) const
{
    iRecordType = m_iRecordingType;
    iHandle = m_iRecordingHandle;
}

void CBaseVideoControl::SetLocalRecordParam(int iRecordType, int iHandle)
{
    m_iRecordingType = iRecordType;
    m_iRecordingHandle = iHandle;
}

int CBaseVideoControl::StartLocalRecord(const std::string& strChannelName, int iRecordType,
                                        const Watermark_t& watermark)
{
    const auto pPlayer = GetPlayer();
    LocalRecordParam_t param;
    if (!pPlayer
        || !GetLocalRecordInfo(GetChannelId(), strChannelName, param.strPath, param.iMaxSizeMb, GetSessionId()))
        return WndResult_InvalidWnd;

    if (!QDir().mkpath(QFileInfo(QString::fromStdString(param.strPath)).absolutePath())) {
        ShowNotice(tr("The file storage path does not exist. Please check."));
        return ResultCode::StoragePathMissing;
    }

    param.iRecordType = iRecordType;
    param.watermark = watermark;
    param.bWatermark = watermark.bEnabled && watermark.bTiled;
    return pPlayer->StartLocalRecord(param) ? WndResult_Ok : WndResult_Failed;
}

// The device's clock

void CBaseVideoControl::DeviceTiming(const std::string& strChannelId)
{
    const auto pPlayer = GetPlayer();
    const auto device = FindDevice(strChannelId);
    if (!pPlayer || !device)
        return;

    const int iResult = pPlayer->SyncDeviceTime(device->strId);
    if (iResult == WndResult_Ok)
        return ShowNotice(tr("Successfully Sent") + '.');

    KLOG_ERROR("deviceCode[%s] timing failed", device->strId.c_str());
    ShowNotice(iResult == ResultCode::TimeSyncUnreachable
                   ? tr("Failed to send the synchronization. Please check whether the device is online.")
                   : tr("Failed to Send."));
}

} // namespace WindowModule
