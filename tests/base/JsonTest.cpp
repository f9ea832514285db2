/*
 * Pins down how parsing treats broken text and how the readers treat values of another type.
 */
#include "base/Json.h"

#include <gtest/gtest.h>

using namespace korm;

TEST(Json, BrokenTextGivesNull)
{
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string(5000, '[')})
        EXPECT_TRUE(ParseJson(text).isNull());
}

TEST(Json, ValuesOfAnotherTypeAreConvertedOrFallBack)
{
    const Json::Value json = ParseJson(R"({"text":"12","number":7.5,"list":[1],"huge":1e300,"wide":4294967297})");
    EXPECT_EQ(JsonInt(JsonMember(json, "text")), 12);
    EXPECT_EQ(JsonInt(JsonMember(json, "number")), 7);
    // The number 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits; it gives the fallback
    // instead.
    for (const char* key : {"list", "huge", "wide", "missing"})
        EXPECT_EQ(JsonInt(JsonMember(json, key), -1), -1) << key;
    EXPECT_EQ(JsonText(JsonMember(JsonMember(json, "list"), "name"), "none"), "none");
}
