#pragma once

#include "api/device/DeviceFunctionRecords.h"
#include "site/DocumentModule.h"

namespace Site {

/// Volumes and audio files. An id names a device or one of its channels.
/// Documents: "speaker" by device, "siren" and "playing" (the file last started, until it is stopped) by channel.
class CSpeakers : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    void AddRoutes(CListener& listener) override;

    DeviceFuncLogical::VolumeRequest_t Volume(const std::string& strId) const;
    void SetVolume(const DeviceFuncLogical::VolumeRequest_t& stuRequest);
    std::vector<DeviceFuncLogical::AudioFileInfo_t> AudioFiles(const std::string& strId) const;

    int SirenVolume(const std::string& strChannelId) const;
    void SetSirenVolume(const std::string& strChannelId, int iVolume);

private:
    void Play(const std::string& strChannelId, const std::string& strFileId, int iCount);
    Json::Value OnlineSpeaker(const std::string& strId) const;
};

} // namespace Site
