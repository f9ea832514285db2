#pragma once

#include "api/device/DeviceFunctionRecords.h"
#include "site/DocumentModule.h"

namespace Site {

/// Volumes and audio files. An id names a device or one of its channels.
/// Documents: "speaker" by device, "siren" by channel.
class CSpeakers : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    DeviceFuncLogical::VolumeRequest_t Volume(const std::string& strId) const;
    void SetVolume(const DeviceFuncLogical::VolumeRequest_t& stuRequest);
    std::vector<DeviceFuncLogical::AudioFileInfo_t> AudioFiles(const std::string& strId) const;

    int SirenVolume(const std::string& strChannelId) const;
    void SetSirenVolume(const std::string& strChannelId, int iVolume);

private:
    Json::Value OnlineSpeaker(const std::string& strId) const;
};

} // namespace Site
