/*
 * Plain value records for a person, shared by person queries, door events and alarm details. The
 * short record holds what lists need and the full one extends it, so code written for the short
 * one accepts both.
 */
#pragma once

#include <string>
#include <vector>

namespace AccessControlLogical {

enum class Gender_e { Unspecified = 0, Male = 1, Female = 2 };

enum class CertificateType_e {
    // Below zero because 0 already means IdCard; a value-initialised `{}` would therefore claim an
    // identity card.
    None = -1,
    IdCard = 0,
    OfficerCard = 1,
    StudentId = 2,
    DriversLicense = 3,
    Passport = 4,
    Rfc = 5,
    Others = 6,
};

struct Department_t
{
    std::string strCode;
    std::string strName;
};

struct PersonPicture_t
{
    std::string strUrl;
};

struct PersonCustomField_t
{
    std::string strName;
    std::string strValue;
};

/// What lists and events show of a person.
struct PersonBaseInfo_t
{
    std::string strPersonId;
    std::string strFirstName;
    std::string strLastName;
    std::string strTelephone;
    std::string strCardNumber;
    std::string strCertificateNumber;
    CertificateType_e eCertificateType = CertificateType_e::None;
    Gender_e eGender = Gender_e::Unspecified;
    std::vector<PersonPicture_t> vecPictures; ///< the face picture first
    std::vector<Department_t> vecDepartments;

    // Relies on the face picture standing first, and gives an empty string when there are no
    // pictures.
    std::string FacePictureUrl() const { return vecPictures.empty() ? std::string() : vecPictures.front().strUrl; }
};

// Copying this into a PersonBaseInfo_t by value drops the fields below.
struct PersonInfo_t : PersonBaseInfo_t
{
    std::string strNickname;
    std::string strEmail;
    std::string strAddress;
    std::string strCompany;
    std::string strRoomNumber; ///< building#unit#room
    std::string strPosition;
    std::string strRegion;
    std::string strBirthday;
    std::string strRemark;
    std::vector<PersonCustomField_t> vecCustomFields;
};

struct PersonQueryCondition_t
{
    // "#" is written as %23, so 1#2 becomes 1%232; being a prefix, it also matches 1#20#101.
    std::string strRoomKey; ///< percent-encoded; finds the rooms whose number begins with it
    int iPageSize = 1000;
    int iPage = 1;
};

} // namespace AccessControlLogical
