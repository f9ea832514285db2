#include "site/user/Rights.h"

#include "api/MenuRight.h"

#include <cctype>
#include <set>

namespace Site {

bool CRights::Covers(const std::string& strOuter, const std::string& strInner)
{
    // "004001001@10" is no menu around "004001001@107": only whole levels of digits are.
    constexpr std::size_t DigitsPerLevel = 3;
    const bool bMenu =
        strOuter.size() % DigitsPerLevel == 0 && strOuter.find_first_not_of("0123456789") == std::string::npos;
    return strOuter == Everything || strOuter == strInner || (bMenu && strInner.rfind(strOuter, 0) == 0);
}

std::string CRights::CodeOf(UserLogical::UserFunction_e eFunction)
{
    return "function:" + std::to_string(static_cast<int>(eFunction));
}

bool CRights::Has(const std::string& strCode) const
{
    if (strCode.empty())
        return true;

    // The rules are sorted, so of those that cover the code the longest comes last.
    bool bGranted = false;
    for (const auto& [strRule, bRuleGrants] : m_rules) {
        if (Covers(strRule, strCode))
            bGranted = bRuleGrants;
        else if (bRuleGrants && Covers(strCode, strRule))
            return true;
    }
    return bGranted;
}

std::vector<std::string> CRights::MenuCodes() const
{
    std::set<std::string> known(std::begin(MenuRight::All), std::end(MenuRight::All));
    for (const auto& [strRule, bGranted] : m_rules) {
        if (std::isdigit(static_cast<unsigned char>(strRule[0])))
            known.insert(strRule);
    }

    std::vector<std::string> codes;
    for (const std::string& strCode : known) {
        if (Has(strCode))
            codes.push_back(strCode);
    }
    return codes;
}

std::vector<UserLogical::UserFunction_e> CRights::Functions() const
{
    std::vector<UserLogical::UserFunction_e> functions;
    for (const UserLogical::UserFunction_e eFunction : UserLogical::AllUserFunctions) {
        if (Has(CodeOf(eFunction)))
            functions.push_back(eFunction);
    }
    return functions;
}

} // namespace Site
