/*
 * Declares the person lookups of one session, where the list query returns a sequence number that
 * GetPersons later exchanges for the persons found.
 */
#pragma once

#include "api/access/PersonManager.h"
#include "logic/DeviceService.h"

namespace AccessControlLogical {

/// Looks up persons for one user.
class CPersonService : public Logic::CDeviceService<IPersonManager>
{
public:
    using CDeviceService::CDeviceService;

    int QueryPersonDetail(const std::string& strPersonId) override;
    int QueryPersons(const PersonQueryCondition_t& stuCondition) override;
    std::vector<PersonInfo_t> GetPersons(int iSequence) const override { return m_persons.Get(iSequence); }

private:
    // Holds one page of residents for each list query, not the whole result.
    Logic::CAnswers<std::vector<PersonInfo_t>> m_persons;
};

} // namespace AccessControlLogical
