#include "site/device/Detections.h"

#include "api/device/TargetFunction.h"
#include "site/group/Devices.h"
#include "site/pictures/Pictures.h"

#include <QBuffer>
#include <QImageReader>

namespace Site {

SITE_MODULE(CDetections, "detections")

using namespace DeviceFuncLogical;

void CDetections::AddCommands(CCommands& commands)
{
    commands.Add({"detect KIND [--channel CHANNEL]", "Make a camera detect a person, vehicle, bike or face",
                  [this](const CArguments& arguments) { return Detect(arguments); }, Command_t::RunningSite});
}

std::vector<TargetSearchResult_t> CDetections::Search(const std::string& strId, const std::string& strJpeg) const
{
    QBuffer jpeg;
    jpeg.setData(QByteArray::fromStdString(strJpeg));
    const QSize size = QImageReader(&jpeg, "JPG").size();
    if (size.isEmpty())
        throw CError(ResultCode::InvalidParameter, "The picture is not a JPEG");

    // A saved picture may be searched without naming its camera.
    const Json::Value own = Find("targets", GroupLogical::DeviceIdOfChannel(strId));
    const Json::Value targets = own.isNull() ? Find("targets", "default") : own;
    if (!targets.isArray())
        throw CError(ResultCode::TargetSearchUnsupported, "The device cannot search a picture");

    return ReadEach(targets, [size](const Json::Value& target) {
        const auto x = [&](const char* edge) { return qRound(target[edge].asDouble() * size.width()); };
        const auto y = [&](const char* edge) { return qRound(target[edge].asDouble() * size.height()); };
        return TargetSearchResult_t{TargetType_e(target["type"].asInt()), x("left"), y("top"), x("right"), y("bottom")};
    });
}

std::string CDetections::Detect(const CArguments& arguments)
{
    using namespace GroupLogical::ChannelCapability;

    // The first three are in the order of DetectionKind_e; each is also a picture's motif.
    const int kind = arguments.Choice("KIND", {"person", "vehicle", "bike", "face"});
    const std::string motif = arguments.Text("KIND");
    const bool isFace = motif == "face";
    const auto camera =
        ChannelOption(arguments, WithCapability(isFace ? FaceDetection | FaceRecognition : TargetDetection));

    const std::string eventId = Append("detection", Document({{"channel", camera.strId}, {"kind", motif}}));
    const auto& pictures = GetSite().Module<CPictures>();
    const std::string label = "-CV" + eventId;
    if (isFace) {
        GetSite().Publish(
            IFaceFunctionObserver::Param{{camera.strId, eventId, pictures.Url(motif + label), {}, CurrentTime()}});
        return {};
    }

    ITargetFunctionObserver::Param notice;
    notice.eKind = TargetNotice_e::Detection;
    notice.eDetectionKind = DetectionKind_e(kind);
    notice.stuDetection = {eventId, camera.strId, pictures.Url(motif + label), pictures.Url("scene" + label),
                           CurrentTime()};
    GetSite().Publish(notice);
    return {};
}

} // namespace Site
