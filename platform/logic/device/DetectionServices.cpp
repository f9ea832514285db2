#include "logic/device/DetectionServices.h"

#include "logic/video/SearchFrames.h"
#include "site/device/Detections.h"
#include "site/device/PosTerminals.h"
#include "site/group/Devices.h"

#include <QImage>

namespace DeviceFuncLogical {

void CPosService::Start()
{
    CDeviceService::Start();
    Subscribe<Site::DevicesChanged_t>([this](const auto& event) {
        Session().Call([&](Site::CSite& site) {
            for (const std::string& deviceId : event.vecDeviceIds)
                ReportLinks(site, deviceId);
        });
    });
}

std::vector<std::string> CPosService::GetLinkChannels(const std::string& strPosChannelId)
{
    return Logic::LinkedCameras(Session(), strPosChannelId);
}

std::map<int, std::string> CPosService::GetPosEventNames()
{
    return Read([](Site::CSite& site) { return site.Module<Site::CPosTerminals>().EventNames(); });
}

void CPosService::ReportLinks(Site::CSite& site, const std::string& strDeviceId)
{
    for (const GroupLogical::ChannelInfo_t& channel : site.Module<Site::CDevices>().Channels(strDeviceId)) {
        if (channel.eKind == GroupLogical::ChannelKind_e::Pos && Logic::IsVisible(Session(), channel.strId))
            Notify(Notice(PosNotice_e::LinksChanged, channel.strId));
    }
}

int CTargetService::StartTargetSearch(const TargetSearchRequest_t& stuRequest, int iSessionId)
{
    const bool hasPicture = stuRequest.pPicture && stuRequest.iPictureSize > 0;
    const std::string jpeg = hasPicture ? std::string(stuRequest.pPicture, stuRequest.iPictureSize) : std::string();
    // The picture is mostly a frame that a camera's capture gave: a search that names no camera is of that camera,
    // and a sample scene's frame shows the targets that the live view outlines.
    Logic::CSearchFrames::Match_t frame;
    if (!jpeg.empty())
        frame = Logic::CSearchFrames::Instance().Find(QImage::fromData(QByteArray::fromStdString(jpeg), "JPG"));
    if (!stuRequest.strDeviceId.empty()
        && GroupLogical::DeviceIdOfChannel(frame.strChannelId)
               != GroupLogical::DeviceIdOfChannel(stuRequest.strDeviceId))
        frame = {stuRequest.strDeviceId, std::nullopt};
    return Request(Notice(TargetNotice_e::SearchResult), [=](Site::CSite&, Param& answer) {
        Logic::CallSession(iSessionId, [&](const Logic::CSession&, Site::CSite& site) {
            site.Checkpoint("target-search");
            m_results.Keep(answer.iSequence,
                           site.Module<Site::CDetections>().Search(frame.strChannelId, jpeg, frame.targets));
        });
    });
}

std::vector<TargetSearchResult_t> CTargetService::GetTargetSearchResult(int iSequence) const
{
    return m_results.Get(iSequence);
}

bool CTargetService::Admit(Param& notice)
{
    notice.iSessionId = Session().Id();
    return Logic::IsVisible(Session(), notice.stuDetection.strChannelId);
}

} // namespace DeviceFuncLogical
