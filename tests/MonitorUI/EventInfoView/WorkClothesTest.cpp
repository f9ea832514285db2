/*
 * Feeds JSON to the work clothes view and checks which widgets it shows and what its labels say.
 * The helpers wrap the members in the expected object and look widgets up by object name. No view
 * is put on screen: visibility is asked relative to the view itself.
 */
#include "EventCenterUI/UI/Common/ExtendView/WorkClothesDetectionInfo.h"
#include "widgets/Skin.h"

#include <QLabel>
#include <gtest/gtest.h>

using EventCenterUI::CWorkClothesDetectionInfo;

namespace {

// Takes bare members without outer braces; the wrapper adds both levels and closes them.
QString Json(const QString& strMembers)
{
    return R"({"workClothesDetection": {)" + strMembers + "}}";
}

// A name that no widget bears counts as not shown.
bool Shown(const CWorkClothesDetectionInfo& view, const char* szName)
{
    const auto* pWidget = view.findChild<QWidget*>(szName);
    return pWidget && pWidget->isVisibleTo(&view);
}

// The label must exist, as the result of the look-up is dereferenced directly.
QString Text(const CWorkClothesDetectionInfo& view, const char* szName)
{
    return view.findChild<QLabel*>(szName)->text();
}

} // namespace

TEST(WorkClothes, OnlyTheExaminedItemsAreShown)
{
    WYGUI::ApplySkinToApplication();
    CWorkClothesDetectionInfo view;
    // Starts at a value the data does not contain, so the 2 checked below must have been written
    // by the parse, matching legalAlarmType.
    int iMatch = -7;
    ASSERT_TRUE(view.ParseExtData(
        Json(R"("types": "1,3,7,1", "mask": 2, "workClothesColor": 28, "safetyHelmet": 1, "legalAlarmType": 2,
                "workClothesMatch": 5, "shoesColor": "dark sky blue", "bodyUrl": "http://h/p.jpg")"),
        &iMatch));
    EXPECT_EQ(iMatch, 2);
    EXPECT_EQ(Text(view, "lbAlarmType"), "Match Alarm");

    for (const char* szName : {"widget_01", "wgtMask", "widget_02", "wgtTopColor", "widget_04", "wgtSafetyHelmet",
                               "wgtSafetyHelmetColor"})
        EXPECT_TRUE(Shown(view, szName)) << szName;
    for (const char* szName : {"wgtVest", "wgtBottomColor", "wgtGlasses", "widget_03", "widget_05", "widget_06",
                               "wgtHelmet", "wgtShoes"})
        EXPECT_FALSE(Shown(view, szName)) << szName;

    EXPECT_EQ(Text(view, "lbMask"), "Yes");
    EXPECT_EQ(Text(view, "lbTopColor"), "Dark Sky Blue");
    EXPECT_EQ(Text(view, "lbSafetyHelmet"), "No");
    EXPECT_EQ(Text(view, "lbWorkClothes"), "Match with Image Database");
    // Glasses and shoes are not among the shown items, yet their labels still hold a text that can
    // be read.
    EXPECT_EQ(Text(view, "lbGlasses"), "Unknown");
    EXPECT_EQ(Text(view, "lbShoesColor"), "Unknown");
    EXPECT_EQ(Text(view, "lbShoesType"), "No");
    ASSERT_EQ(view.GetPictures().size(), 1u);
    EXPECT_EQ(view.GetPictures()[0].iKey, 14);
    EXPECT_EQ(view.PictureArea(), QRect(0, 52, 200, 144));
}

TEST(WorkClothes, TheMatchLineAndTheLookUpsFollowTheirCodes)
{
    // Each member starts with a comma because it is appended to "types"; the empty one leaves
    // legalAlarmType out altogether.
    const std::pair<const char*, const char*> matches[] = {
        {"", "--"}, {R"(, "legalAlarmType": 1)", "No Match Alarm"}, {R"(, "legalAlarmType": 3)", ""}};
    for (const auto& [szMember, szText] : matches) {
        CWorkClothesDetectionInfo view;
        ASSERT_TRUE(view.ParseExtData(Json(QString(R"("types": "")") + szMember)));
        EXPECT_EQ(Text(view, "lbAlarmType"), szText);
        EXPECT_FALSE(Shown(view, "widget_01"));
    }
    CWorkClothesDetectionInfo view;
    EXPECT_FALSE(view.ParseExtData(R"({"other": {}})"));
    EXPECT_EQ(CWorkClothesDetectionInfo::GetColorTextByName("Dark Sky Blue"), "Dark Sky Blue");
    EXPECT_EQ(CWorkClothesDetectionInfo::GetGlassesText(7), "Unknown");
    EXPECT_EQ(CWorkClothesDetectionInfo::GetShoesText(10), "No");
    EXPECT_EQ(CWorkClothesDetectionInfo::GetColorText(-1), "Unknown");
}
