#pragma once

#include "api/device/DetectionRecords.h"
#include "site/DocumentModule.h"

namespace Site {

/// What cameras detect, and what they find in a picture. Nothing is analysed: a search gives the targets that the
/// sample scene is known to hold. Documents: "targets" (fractions of the picture) by device; the "default" ones are
/// those of an event's scene picture.
class CDetections : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    void AddCommands(CCommands& commands) override;

    std::vector<DeviceFuncLogical::TargetSearchResult_t> Search(const std::string& strId,
                                                                const std::string& strJpeg) const;

private:
    std::string Detect(const CArguments& arguments);
};

} // namespace Site
