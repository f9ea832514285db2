/*
 * Looks up single persons and pages of residents on the site. A single person travels in the
 * answer itself, while a page is kept under the sequence number for GetPersons to collect.
 */
#include "logic/access/PersonService.h"

#include "api/MenuRight.h"
#include "site/access/Persons.h"

namespace AccessControlLogical {

int CPersonService::QueryPersonDetail(const std::string& strPersonId)
{
    return Request(Notice(PersonNotice_e::PersonDetail), [=](Site::CSite& site, Param& answer) {
        Session().Require(MenuRight::EventCenter);
        site.Checkpoint("person");
        answer.stuPerson = site.Module<Site::CPersons>().Person(strPersonId);
    });
}

int CPersonService::QueryPersons(const PersonQueryCondition_t& stuCondition)
{
    return Request(Notice(PersonNotice_e::PersonList), [=](Site::CSite& site, Param& answer) {
        Session().Require(MenuRight::VideoIntercom);
        site.Checkpoint("person");
        const auto found = site.Module<Site::CPersons>().Residents(Logic::PercentDecoded(stuCondition.strRoomKey));

        // Turns a count of pages into a position in the list, held within its bounds. With 45
        // residents and a page size of 20, page 3 runs from 40 to 60, cut to 45, and so holds 5
        // persons; page 4 is empty. The 64-bit product keeps large page numbers from overflowing.
        const auto place = [&](int page) {
            return found.begin() + std::clamp<qint64>(qint64(page) * stuCondition.iPageSize, 0, qint64(found.size()));
        };
        // Pages count from 1, and anything lower is taken as the first page.
        const int page = std::max(stuCondition.iPage, 1);
        m_persons.Keep(answer.iSequence, {place(page - 1), place(page)});
    });
}

} // namespace AccessControlLogical
