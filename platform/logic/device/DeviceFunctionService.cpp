#include "logic/device/DeviceFunctionService.h"

#include "site/alarm/Alarms.h"
#include "site/device/DeviceFunctions.h"
#include "site/device/PtzCameras.h"
#include "site/device/Speakers.h"
#include "site/pictures/Pictures.h"

#include <QByteArray>

namespace DeviceFuncLogical {

using GroupLogical::ChannelRight_e;
using Logic::RequireChannelRight;
using Logic::RequireVisible;
using Site::CDeviceFunctions;
using Site::CSite;
using Site::CSpeakers;

namespace {

/// Runs `work` with the speakers of the site that the channel belongs to.
void UseSpeaker(int sessionId, const std::string& id, const std::function<void(CSpeakers&)>& work)
{
    Logic::CallSession(sessionId, [&](const Logic::CSession& session, CSite& site) {
        RequireChannelRight(session, id, ChannelRight_e::Control);
        site.Checkpoint("speaker");
        work(site.Module<CSpeakers>());
    });
}

} // namespace

std::vector<std::string> CDeviceFunctionService::GetLinkedChannels(const std::string& strChannelId)
{
    return Logic::LinkedCameras(Session(), strChannelId);
}

int CDeviceFunctionService::StartRemoteRecord(const std::string& strChannelId, int iStreamType)
{
    return SetRemoteRecord(DeviceNotice_e::RemoteRecordStarted, strChannelId, iStreamType);
}

int CDeviceFunctionService::StopRemoteRecord(const std::string& strChannelId, int iStreamType)
{
    return SetRemoteRecord(DeviceNotice_e::RemoteRecordStopped, strChannelId, iStreamType);
}

int CDeviceFunctionService::QueryPointValue(const std::string& strChannelId, int iX, int iY)
{
    return Request(Notice(DeviceNotice_e::PointValue, strChannelId), [=](CSite& site, Param& answer) {
        RequireVisible(Session(), strChannelId);
        answer.fPointValue = site.Module<CDeviceFunctions>().Temperature(strChannelId, iX, iY);
        answer.ePointUnit = PointUnit_e::Celsius;
    });
}

int CDeviceFunctionService::ReportTalk(const std::string& strChannelId, bool bTalking)
{
    return Request(Notice(DeviceNotice_e::TalkReported, strChannelId), [=](CSite& site, Param& answer) {
        RequireChannelRight(Session(), strChannelId, ChannelRight_e::Talk);
        site.Module<Site::CAlarms>().ReportTalkers(strChannelId, bTalking ? 1 : 0, {});
        answer.bOn = bTalking;
    });
}

void CDeviceFunctionService::SubscribeChannel(const std::string& strChannelId)
{
    const std::lock_guard lock(m_mutex);
    m_setSubscribed.insert(strChannelId);
}

int CDeviceFunctionService::SendTrackCommand(const TrackCommand_t& stuCommand)
{
    const bool isSwitch = stuCommand.eType == TrackCommand_e::SwitchAutoTracking;
    Param notice =
        Notice(isSwitch ? DeviceNotice_e::AutoTracking : DeviceNotice_e::TrackResult, stuCommand.strChannelId);
    notice.vecDeviceIds = {GroupLogical::DeviceIdOfChannel(stuCommand.strChannelId)};
    return Request(notice, [=](CSite& site, Param& answer) {
        RequireChannelRight(Session(), stuCommand.strChannelId, ChannelRight_e::Ptz);
        site.Module<CDeviceFunctions>().Track(stuCommand, UserName());
        answer.bOn = site.Module<CDeviceFunctions>().IsAutoTracking(stuCommand.strChannelId);
    });
}

int CDeviceFunctionService::QueryAutoTracking(const std::string& strChannelId)
{
    return Request(Notice(DeviceNotice_e::AutoTracking, strChannelId), [=](CSite& site, Param& answer) {
        RequireVisible(Session(), strChannelId);
        answer.vecDeviceIds = {GroupLogical::DeviceIdOfChannel(strChannelId)};
        answer.bOn = site.Module<CDeviceFunctions>().IsAutoTracking(strChannelId);
    });
}

int CDeviceFunctionService::SetChannelPosition(const std::string& strChannelId, double dPan, double dTilt, double dZoom)
{
    return Session().Call([&](CSite& site) {
        RequireChannelRight(Session(), strChannelId, ChannelRight_e::Ptz);
        site.Module<Site::CPtzCameras>().Aim(strChannelId, UserName(), {dPan, dTilt, dZoom});
    });
}

int CDeviceFunctionService::RequestPtzStatus(const std::vector<std::string>& vecChannelIds)
{
    return Request(Notice(DeviceNotice_e::ChannelQuery), [=](CSite& site, Param& answer) {
        std::vector<PtzStatus_t> running;
        for (const std::string& channelId : vecChannelIds) {
            if (const auto status = site.Module<Site::CPtzCameras>().Status(channelId))
                running.push_back(*status);
        }
        m_ptzStatus.Keep(answer.iSequence, running);
    });
}

int CDeviceFunctionService::RequestChannelLocations(const std::vector<std::string>& vecChannelIds)
{
    return Request(Notice(DeviceNotice_e::ChannelQuery), [=](CSite& site, Param& answer) {
        site.Checkpoint("location");
        std::vector<ChnLocationDetailInfo> locations;
        for (const std::string& channelId : vecChannelIds) {
            const auto location = site.Module<CDeviceFunctions>().Location(channelId);
            if (location && Logic::IsVisible(Session(), channelId))
                locations.push_back(*location);
        }
        m_locations.Keep(answer.iSequence, locations);
    });
}

std::vector<ChnLocationDetailInfo> CDeviceFunctionService::GetChannelLocations(int iSequence) const
{
    return m_locations.Get(iSequence);
}

int CDeviceFunctionService::QueryAudioVolume(const std::vector<std::string>& vecChannelIds)
{
    return RequestEach(DeviceNotice_e::SirenVolume, vecChannelIds, [](CSite& site, std::size_t, Param& answer) {
        answer.iVolume = site.Module<CSpeakers>().SirenVolume(answer.strChannelId);
    });
}

int CDeviceFunctionService::SetAudioVolume(const std::vector<std::string>& vecChannelIds,
                                           const std::vector<int>& vecVolumes)
{
    if (vecVolumes.size() != vecChannelIds.size())
        return ResultCode::Failed;
    return RequestEach(DeviceNotice_e::SirenVolumeSet, vecChannelIds,
                       [=](CSite& site, std::size_t index, Param& answer) {
                           site.Module<CSpeakers>().SetSirenVolume(answer.strChannelId, vecVolumes[index]);
                           answer.iVolume = vecVolumes[index];
                       });
}

int CDeviceFunctionService::RequestVolume(const std::string& strChannelId, int iSessionId)
{
    return Request(Notice(DeviceNotice_e::Volume, strChannelId), [=](CSite&, Param& answer) {
        UseSpeaker(iSessionId, strChannelId, [&](CSpeakers& speakers) {
            const VolumeRequest_t volume = speakers.Volume(strChannelId);
            answer.iMicrophoneVolume = volume.iMicrophoneVolume;
            answer.iSpeakerVolume = volume.iSpeakerVolume;
        });
    });
}

int CDeviceFunctionService::SetVolume(const VolumeRequest_t& stuRequest, int iSessionId)
{
    Param notice = Notice(DeviceNotice_e::VolumeSet, stuRequest.strChannelId);
    notice.eVolumeKind =
        stuRequest.iMicrophoneVolume == VolumeUnchanged ? VolumeKind_e::Speaker : VolumeKind_e::Microphone;
    return Request(notice, [=](CSite&, Param&) {
        UseSpeaker(iSessionId, stuRequest.strChannelId, [&](CSpeakers& speakers) { speakers.SetVolume(stuRequest); });
    });
}

int CDeviceFunctionService::RequestAudioFileList(const std::string& strChannelId, int iSessionId)
{
    return Request(Notice(DeviceNotice_e::AudioFileList, strChannelId), [=](CSite&, Param&) {
        std::vector<AudioFileInfo_t> files;
        UseSpeaker(iSessionId, strChannelId, [&](CSpeakers& speakers) { files = speakers.AudioFiles(strChannelId); });
        const std::lock_guard lock(m_mutex);
        m_mapAudioFiles[strChannelId] = files;
    });
}

std::vector<AudioFileInfo_t> CDeviceFunctionService::GetAudioFileList(const std::string& strChannelId) const
{
    const std::lock_guard lock(m_mutex);
    const auto files = m_mapAudioFiles.find(strChannelId);
    return files == m_mapAudioFiles.end() ? std::vector<AudioFileInfo_t>() : files->second;
}

int CDeviceFunctionService::RequestAudioFileGroups(const std::vector<std::string>& vecChannelIds, int iSessionId)
{
    return Request(Notice(DeviceNotice_e::AudioFileGroups), [=](CSite&, Param& answer) {
        std::map<std::string, std::vector<AudioFileEntry_t>> entriesByName;
        int lastFailure = ResultCode::Success;
        for (const std::string& channelId : vecChannelIds) {
            const auto collect = [&](CSpeakers& speakers) {
                for (const AudioFileInfo_t& file : speakers.AudioFiles(channelId))
                    entriesByName[file.strFileName].push_back({channelId, file.strFileId});
            };
            if (const int result = Logic::ResultOf([&] { UseSpeaker(iSessionId, channelId, collect); }))
                lastFailure = result;
        }
        // One silent speaker must not keep the others from playing.
        answer.iResult = entriesByName.empty() ? lastFailure : ResultCode::Success;

        const std::lock_guard lock(m_mutex);
        m_vecAudioGroups.clear();
        for (const auto& [name, entries] : entriesByName)
            m_vecAudioGroups.push_back({name, entries});
    });
}

std::vector<AudioFileGroup_t> CDeviceFunctionService::GetAudioFileGroups() const
{
    const std::lock_guard lock(m_mutex);
    return m_vecAudioGroups;
}

int CDeviceFunctionService::RequestDeviceContacts(const std::string& strAlarmCode)
{
    // The code travels percent-encoded, as in the server's address of the query.
    const std::string strCode = QByteArray::fromPercentEncoding(QByteArray::fromStdString(strAlarmCode)).toStdString();
    return Request(Notice(DeviceNotice_e::DeviceContacts), [=](CSite& site, Param& answer) {
        site.Checkpoint("contacts");
        std::vector<DeviceContactInfo> contacts;
        for (const std::string& deviceId : site.Module<Site::CAlarms>().SourceDevices(strCode)) {
            RequireVisible(Session(), deviceId);
            contacts.push_back(site.Module<CDeviceFunctions>().Contact(deviceId));
        }
        m_contacts.Keep(answer.iSequence, contacts);
    });
}

int CDeviceFunctionService::DownloadPicture(const std::string& strUrl)
{
    return Request(Notice(DeviceNotice_e::PictureDownloaded), [=](CSite& site, Param& answer) {
        site.Checkpoint("picture");
        m_pictures.Keep(answer.iSequence, Site::CPictures::Draw(strUrl));
    });
}

bool CDeviceFunctionService::Admit(Param& notice)
{
    if (!AdmitForChannel(notice))
        return false;
    const std::lock_guard lock(m_mutex);
    return notice.eKind != DeviceNotice_e::TrackingPoint || m_setSubscribed.count(notice.strChannelId) > 0;
}

int CDeviceFunctionService::SetRemoteRecord(DeviceNotice_e eKind, const std::string& strChannelId, int iStreamType)
{
    Param notice = Notice(eKind, strChannelId);
    notice.iStreamType = iStreamType;
    return Request(notice, [=](CSite& site, Param&) {
        RequireChannelRight(Session(), strChannelId, ChannelRight_e::Control);
        site.Checkpoint("remote-record");
        site.Module<CDeviceFunctions>().SetRemoteRecording(strChannelId, iStreamType,
                                                           eKind == DeviceNotice_e::RemoteRecordStarted);
    });
}

int CDeviceFunctionService::RequestEach(DeviceNotice_e eKind, const std::vector<std::string>& vecChannelIds,
                                        std::function<void(CSite&, std::size_t, Param&)> work)
{
    const int sequence = Session().NextSequence();
    Post([=] {
        for (std::size_t index = 0; index < vecChannelIds.size(); ++index) {
            Param answer = Notice(eKind, vecChannelIds[index]);
            answer.iSequence = sequence;
            answer.iResult = Session().Call([&](CSite& site) {
                RequireChannelRight(Session(), answer.strChannelId, ChannelRight_e::Control);
                site.Checkpoint("siren");
                work(site, index, answer);
            });
            Notify(answer);
        }
    });
    return sequence;
}

} // namespace DeviceFuncLogical
