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

std::vector<TargetSearchResult_t> CDetections::Search(const std::string& strId, const std::string& strJpeg,
                                                      const std::optional<std::vector<TargetArea_t>>& shown) const
{
    QBuffer jpeg;
    jpeg.setData(QByteArray::fromStdString(strJpeg));
    const QSize size = QImageReader(&jpeg, "JPG").size();
    if (size.isEmpty())
        throw CError(ResultCode::InvalidParameter, "The picture is not a JPEG");

    // A saved picture may be searched without naming its camera.
    const Json::Value own = Find("targets", GroupLogical::DeviceIdOfChannel(strId));
    std::vector<TargetArea_t> areas;
    if (own.isNull() && shown) {
        areas = *shown;
    } else {
        const Json::Value targets = own.isNull() ? Find("targets", "default") : own;
        if (!targets.isArray())
            throw CError(ResultCode::TargetSearchUnsupported, "The device cannot search a picture");
        areas = ReadEach(targets, [](const Json::Value& target) {
            return TargetArea_t{TargetType_e(target["type"].asInt()),
                                QRectF(QPointF(target["left"].asDouble(), target["top"].asDouble()),
                                       QPointF(target["right"].asDouble(), target["bottom"].asDouble()))};
        });
    }

    std::vector<TargetSearchResult_t> found;
    for (const TargetArea_t& area : areas) {
        const auto x = [&](double fraction) { return qRound(fraction * size.width()); };
        const auto y = [&](double fraction) { return qRound(fraction * size.height()); };
        found.push_back({area.eType, x(area.box.left()), y(area.box.top()), x(area.box.right()), y(area.box.bottom())});
    }
    return found;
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
