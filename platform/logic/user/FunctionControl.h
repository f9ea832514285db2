#pragma once

#include "api/user/User.h"
#include "logic/Service.h"

namespace UserLogical {

/// Reads what the server is set up to do from its settings.
class CFunctionControl : public Logic::CService<IFunctionControl>
{
public:
    using CService::CService;

    /// Answers ConfigLoaded.
    void Load();

    int GetControlValue() const override;
    bool HasFunction(ServerFunction_e eFunction) const override;
    std::map<int, int> GetErrorCodeDiff() const override;
    std::string GetHelpDocumentAddress() const override;
};

} // namespace UserLogical
