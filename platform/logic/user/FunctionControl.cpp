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
    return eFunction == ServerFunction_e::ParkingLayer && ServerNumber(Session(), "parking-layer") != 0;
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
