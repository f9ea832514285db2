#pragma once

#include "api/user/UserRecords.h"

#include <map>
#include <string>
#include <vector>

namespace Site {

/// A user's rights, as rules that grant or withdraw a code. A rule also covers the menus inside its own, the
/// longest rule decides, and "*" covers everything. A menu is open when anything inside it is.
class CRights
{
public:
    static constexpr auto Everything = "*";

    /// The code under which a function is granted, such as "function:2".
    static std::string CodeOf(UserLogical::UserFunction_e eFunction);
    static bool Covers(const std::string& strOuter, const std::string& strInner);

    void SetRule(const std::string& strCode, bool bGranted) { m_rules[strCode] = bGranted; }

    /// True for an empty code.
    bool Has(const std::string& strCode) const;
    std::vector<std::string> MenuCodes() const;
    std::vector<UserLogical::UserFunction_e> Functions() const;

    bool operator!=(const CRights& other) const { return m_rules != other.m_rules; }

private:
    std::map<std::string, bool> m_rules;
};

} // namespace Site
