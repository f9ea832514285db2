#pragma once

#include "api/access/PersonRecords.h"
#include "site/DocumentModule.h"

namespace Site {

/// Staff and residents. Documents: "person" by id.
class CPersons : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    /// Early, because the sample vehicles have owners.
    Stage_e Stage() const override { return Stage_e::Users; }

    /// Throws NotFound.
    AccessControlLogical::PersonInfo_t Person(const std::string& strId) const;
    std::vector<AccessControlLogical::PersonInfo_t> Residents(const std::string& strRoomPrefix) const;

    static std::string FullName(const AccessControlLogical::PersonBaseInfo_t& stuPerson);

private:
    AccessControlLogical::PersonInfo_t Read(const std::string& strId, const Json::Value& document) const;
};

} // namespace Site
