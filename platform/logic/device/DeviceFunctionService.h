/*
 * Answers the device requests of one session, from remote recording and PTZ tracking to audio,
 * contacts and pictures. A request returns an int at once, and its data is picked up later through
 * a getter. PTZ status, locations, contacts and pictures are fetched by sequence number, so the
 * caller has to keep the number of its request. Audio files and groups are held as plain members
 * instead, and their getters take no number.
 */
#pragma once

#include "api/device/DeviceFunction.h"
#include "logic/DeviceService.h"

#include <set>

namespace DeviceFuncLogical {

/// The device functions of one session.
class CDeviceFunctionService : public Logic::CDeviceService<IDeviceFunction>
{
public:
    using CDeviceService::CDeviceService;

    std::vector<std::string> GetLinkedChannels(const std::string& strChannelId) override;

    int StartRemoteRecord(const std::string& strChannelId, int iStreamType) override;
    int StopRemoteRecord(const std::string& strChannelId, int iStreamType) override;
    int QueryPointValue(const std::string& strChannelId, int iX, int iY) override;
    int ReportTalk(const std::string& strChannelId, bool bTalking) override;

    void SubscribeChannel(const std::string& strChannelId) override;
    int SendTrackCommand(const TrackCommand_t& stuCommand) override;
    int QueryAutoTracking(const std::string& strChannelId) override;
    int SetChannelPosition(const std::string& strChannelId, double dPan, double dTilt, double dZoom) override;
    int RequestPtzStatus(const std::vector<std::string>& vecChannelIds) override;
    // Goes straight to the answer store without taking m_mutex, as do GetDeviceContacts and
    // GetPicture.
    std::vector<PtzStatus_t> GetPtzStatus(int iSequence) const override { return m_ptzStatus.Get(iSequence); }

    int RequestChannelLocations(const std::vector<std::string>& vecChannelIds) override;
    std::vector<ChnLocationDetailInfo> GetChannelLocations(int iSequence) const override;

    int QueryAudioVolume(const std::vector<std::string>& vecChannelIds) override;
    int SetAudioVolume(const std::vector<std::string>& vecChannelIds, const std::vector<int>& vecVolumes) override;

    int RequestVolume(const std::string& strChannelId, int iSessionId) override;
    int SetVolume(const VolumeRequest_t& stuRequest, int iSessionId) override;
    int RequestAudioFileList(const std::string& strChannelId, int iSessionId) override;
    // Asked for by channel and not by request, so two callers interested in the same channel share
    // one list.
    std::vector<AudioFileInfo_t> GetAudioFileList(const std::string& strChannelId) const override;
    int RequestAudioFileGroups(const std::vector<std::string>& vecChannelIds, int iSessionId) override;
    std::vector<AudioFileGroup_t> GetAudioFileGroups() const override;

    int RequestDeviceContacts(const std::string& strAlarmCode) override;
    std::vector<DeviceContactInfo> GetDeviceContacts(int iSequence) const override { return m_contacts.Get(iSequence); }

    int DownloadPicture(const std::string& strUrl) override;
    std::string GetPicture(int iSequence) const override { return m_pictures.Get(iSequence); }

private:
    // The notice comes by reference, so it can be filled in or changed here as well as let through
    // or turned down.
    bool Admit(Param& notice) override;
    int SetRemoteRecord(DeviceNotice_e eKind, const std::string& strChannelId, int iStreamType);
    /// One request, and so one sequence number, with a notice for each channel.
    int RequestEach(DeviceNotice_e eKind, const std::vector<std::string>& vecChannelIds,
                    std::function<void(Site::CSite&, std::size_t uIndex, Param&)> work);

    // The stores are read by sequence number, which tells the answers to requests 7 and 8 apart
    // even when both are of the same kind.
    Logic::CAnswers<std::vector<PtzStatus_t>> m_ptzStatus;
    Logic::CAnswers<std::vector<ChnLocationDetailInfo>> m_locations;
    Logic::CAnswers<std::vector<DeviceContactInfo>> m_contacts;
    Logic::CAnswers<std::string> m_pictures;

    // Mutable so that const getters can lock it too.
    mutable std::mutex m_mutex;
    // A set, so subscribing to a channel twice leaves one entry.
    std::set<std::string> m_setSubscribed;
    std::map<std::string, std::vector<AudioFileInfo_t>> m_mapAudioFiles;
    std::vector<AudioFileGroup_t> m_vecAudioGroups;
};

} // namespace DeviceFuncLogical
