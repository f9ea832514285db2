/*
 * Looks up the people of one session without blocking on the answer. A query returns a sequence
 * number, and the notice that bears the same iSequence reports its outcome. One person's detail
 * travels inside that notice, while a list is fetched afterwards by its number.
 */
#pragma once

#include "api/Observer.h"
#include "api/access/PersonRecords.h"

#include <QMetaType>

namespace AccessControlLogical {

enum class PersonNotice_e { None = 0, PersonList = 6, PersonDetail = 1009 };

class IPersonManagerObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        PersonNotice_e eKind{};
        int iResult = 0;
        int iSequence = 0;
        int iSessionId = -1;
        PersonInfo_t stuPerson; ///< PersonDetail
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// The staff and residents of one session's site. Queries return their sequence number.
class IPersonManager : public WyPluginAPI::CObservable<IPersonManagerObserver>
{
public:
    virtual ~IPersonManager() = default;

    virtual int QueryPersonDetail(const std::string& strPersonId) = 0;
    virtual int QueryPersons(const PersonQueryCondition_t& stuCondition) = 0;
    // Takes the number that QueryPersons returned; a PersonList notice has no field for the people
    // themselves.
    virtual std::vector<PersonInfo_t> GetPersons(int iSequence) const = 0;
};

} // namespace AccessControlLogical

Q_DECLARE_METATYPE(AccessControlLogical::IPersonManagerObserver::Param)
