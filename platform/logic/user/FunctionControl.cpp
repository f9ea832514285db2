#include "logic/user/FunctionControl.h"

#include "logic/user/ServerSettings.h"

namespace UserLogical {

void CFunctionControl::Load()
{
    Request({FunctionControlNotice_e::ConfigLoaded},
            [](Site::CSite& site, Param&) { site.Checkpoint("function-config"); });
}

int CFunctionControl::GetControlValue() const
{
    return ServerNumber(Session(), "product-line");
}

bool CFunctionControl::HasFunction(ServerFunction_e eFunction) const
{
    static const std::map<ServerFunction_e, const char*> settings = {
        {ServerFunction_e::RemoteRecordControl, "remote-record"},
        {ServerFunction_e::RemoteRecord, "remote-record"},
        {ServerFunction_e::PanoramaSplicing, "panorama"},
        {ServerFunction_e::PanoramaEditing, "panorama"},
        {ServerFunction_e::ParkingLayer, "parking-layer"},
        {ServerFunction_e::DeviceComparison, "device-comparison"},
    };
    const auto setting = settings.find(eFunction);
    return setting != settings.end() && ServerNumber(Session(), setting->second) != 0;
}

std::map<int, int> CFunctionControl::GetErrorCodeDiff() const
{
    return {{ResultCode::TooManyUsers, ServerNumber(Session(), "max-online-users")}};
}

std::string CFunctionControl::GetHelpDocumentAddress() const
{
    return ServerText(Session(), "help-address");
}

} // namespace UserLogical
