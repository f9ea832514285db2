#pragma once

#include "site/DocumentModule.h"

#include <map>

namespace Site {

/// The tills. Documents: "posEvent" (a name) by code, "receipt" (its lines) by name.
class CPosTerminals : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    void AddCommands(CCommands& commands) override;

    std::map<int, std::string> EventNames() const;

private:
    std::string PrintReceipt(const CArguments& arguments) const;
};

} // namespace Site
