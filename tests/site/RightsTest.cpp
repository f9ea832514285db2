/*
 * Checks how a set of rights answers for a code, with a fresh object for each row of a table.
 */
#include "site/user/Rights.h"

#include <gtest/gtest.h>

namespace {

TEST(RightsTest, TheLongestRuleDecidesAndAMenuOpensForWhatIsInsideIt)
{
    // With "*" granted, "004" denied and "004001" granted, "004001001" is granted, since "004001"
    // is the longest rule that covers it. A shared beginning is not enough: "function:1" says
    // nothing about "function:13".
    const struct
    {
        std::map<std::string, bool> rules;
        const char* pszCode;
        bool bGranted;
    } cases[] = {
        {{}, "", true},
        {{}, "004001", false},
        {{{"*", true}}, "multi-site", true},
        {{{"*", true}, {"004", false}}, "004001001@107", false},
        {{{"*", true}, {"004", false}, {"004001", true}}, "004001001", true},
        {{{"*", true}, {"004001001", false}}, "004001", true},
        {{{"004002001", true}}, "004002", true},
        {{{"004002001", true}}, "004002002", false},
        {{{"004001001@10", true}}, "004001001@107", false},
        {{{"function:1", true}}, "function:13", false},
    };
    for (const auto& row : cases) {
        Site::CRights rights;
        for (const auto& [strCode, bGranted] : row.rules)
            rights.SetRule(strCode, bGranted);
        EXPECT_EQ(rights.Has(row.pszCode), row.bGranted) << "case " << &row - cases;
    }
}

} // namespace
