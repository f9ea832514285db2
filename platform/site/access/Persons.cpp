/*
 * Builds person records from stored JSON documents. Person and Residents both fetch documents and
 * hand them to Read, which does the whole conversion, so a stored field is interpreted in one
 * place. Nothing is cached: each call reads the documents again.
 */
#include "site/access/Persons.h"

#include "site/pictures/Pictures.h"

namespace Site {

SITE_MODULE(CPersons, "persons")

using namespace AccessControlLogical;

namespace {

// Maps a document's key to the member it fills. Read walks this table, so a further plain text
// field needs only a row here.
const std::pair<const char*, std::string PersonInfo_t::*> TextFields[] = {
    {"firstName", &PersonInfo_t::strFirstName}, {"lastName", &PersonInfo_t::strLastName},
    {"phone", &PersonInfo_t::strTelephone},     {"card", &PersonInfo_t::strCardNumber},
    {"nickname", &PersonInfo_t::strNickname},   {"certificate", &PersonInfo_t::strCertificateNumber},
    {"email", &PersonInfo_t::strEmail},         {"address", &PersonInfo_t::strAddress},
    {"company", &PersonInfo_t::strCompany},     {"room", &PersonInfo_t::strRoomNumber},
    {"position", &PersonInfo_t::strPosition},   {"region", &PersonInfo_t::strRegion},
    {"birthday", &PersonInfo_t::strBirthday},   {"remark", &PersonInfo_t::strRemark},
};

} // namespace

PersonInfo_t CPersons::Person(const std::string& strId) const
{
    return Read(strId, Get("person", strId));
}

std::vector<PersonInfo_t> CPersons::Residents(const std::string& strRoomPrefix) const
{
    std::vector<PersonInfo_t> residents;
    for (const auto& [id, person] : All("person")) {
        const std::string room = person["room"].asString();
        // Comparing rfind at position 0 tests for a prefix: "1-2" matches "1-2" and "1-201" but
        // not "11-2". Persons without a room are left out, even for an empty prefix, which would
        // otherwise match them.
        if (!room.empty() && room.rfind(strRoomPrefix, 0) == 0)
            residents.push_back(Read(id, person));
    }
    return residents;
}

std::string CPersons::FullName(const PersonBaseInfo_t& stuPerson)
{
    // The space depends on the last name, so a person with only a first name gets no trailing
    // blank.
    return stuPerson.strFirstName + (stuPerson.strLastName.empty() ? "" : " ") + stuPerson.strLastName;
}

PersonInfo_t CPersons::Read(const std::string& strId, const Json::Value& document) const
{
    PersonInfo_t person;
    person.strPersonId = strId;
    for (const auto& [name, field] : TextFields)
        person.*field = document[name].asString();
    // A missing gender reads as 0, whereas a missing certificate type must be given None
    // explicitly.
    person.eGender = Gender_e(document["gender"].asInt());
    person.eCertificateType = CertificateType_e(document.get("certificateType", int(CertificateType_e::None)).asInt());
    // A picture is assumed unless the document says "photo": false; then vecPictures stays empty.
    if (document.get("photo", true).asBool())
        person.vecPictures = {{GetSite().Module<CPictures>().Url("face-" + strId)}};
    // Each department is stored as an array of two texts, read by position; custom fields have the
    // same shape.
    person.vecDepartments = ReadEach(document["departments"], [](const Json::Value& department) {
        return Department_t{department[0].asString(), department[1].asString()};
    });
    person.vecCustomFields = ReadEach(document["custom"], [](const Json::Value& field) {
        return PersonCustomField_t{field[0].asString(), field[1].asString()};
    });
    return person;
}

} // namespace Site
