#pragma once

#include "api/device/DetectionRecords.h"
#include "site/DocumentModule.h"

#include <QRectF>

#include <optional>

namespace Site {

/// A target in fractions of a picture.
struct TargetArea_t
{
    DeviceFuncLogical::TargetType_e eType = DeviceFuncLogical::TargetType_e::None;
    QRectF box;
};

/// What cameras detect, and what they find in a picture. Nothing is analysed: a search gives the targets that the
/// sample scene is known to hold. Documents: "targets" (fractions of the picture) by device; the "default" ones are
/// those of an event's scene picture.
class CDetections : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    void AddCommands(CCommands& commands) override;

    /// The targets of the picture, in its pixels: those that the device's own annotation gives; else those that a
    /// frame of a sample scene is known to show, even none; else the default ones.
    std::vector<DeviceFuncLogical::TargetSearchResult_t>
    Search(const std::string& strId, const std::string& strJpeg,
           const std::optional<std::vector<TargetArea_t>>& shown = std::nullopt) const;

private:
    std::string Detect(const CArguments& arguments);
};

} // namespace Site
