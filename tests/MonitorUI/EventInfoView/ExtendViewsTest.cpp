/*
 * Feeds small pieces of alarm JSON and field lists to the extension views of an alarm and checks
 * the labels and heights that come out. A test builds a view, lets it parse one block, then reads
 * the result through Texts or through a child looked up by object name. Those object names and the
 * pixel heights are therefore part of what the views have to keep. Tests that depend on the look
 * apply the application skin before they build a view.
 */
#include "EventCenterUI/UI/Common/ExtendView/ExtendViews.h"
#include "widgets/Skin.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace EventCenterUI;

namespace {

// Visibility is asked relative to the view, so labels count although the view itself was never
// shown, while explicitly hidden ones drop out. The order follows the object tree, not the screen,
// and the tests that compare whole lists rely on it.
QStringList Texts(const QWidget& view)
{
    QStringList listTexts;
    for (const QLabel* pLabel : view.findChildren<QLabel*>()) {
        if (pLabel->isVisibleTo(&view))
            listTexts << pLabel->text();
    }
    return listTexts;
}

} // namespace

TEST(ExtendViews, TheCrowdViewNamesItsCountByTheKindOfAlarm)
{
    WYGUI::ApplySkinToApplication();
    // The second argument selects the caption of the count: 1 gives "Number of People" here, 0
    // gives "Vehicles" below.
    CCrowAttributeInfo people(nullptr, 1);
    people.ParseCrowdMapInfo22(R"({"crowdMapInfo": {"personNum": "57"}})");
    EXPECT_FALSE(people.IsAllEmpty());
    EXPECT_EQ(Texts(people), QStringList({"Attribute Info", "Number of People", "57"}));

    CCrowAttributeInfo vehicles(nullptr, 0);
    vehicles.ParseParkingUpperLimitInfo(R"({"parkingUpperLimitInfo": {"vehicleQuantity": "12"}})");
    EXPECT_TRUE(Texts(vehicles).contains("Vehicles"));

    // Qt delivers the resize of a hidden widget when it is shown, so the geometry is read after
    // show(). The label is 300 - 2 * 12 = 276 wide and ends at 68 + 20 = 88, which leaves 12 below
    // it.
    people.resize(300, people.height());
    people.show();
    EXPECT_EQ(people.height(), 100);
    EXPECT_EQ(people.findChild<QLabel*>("PersonNumText")->geometry(), QRect(12, 68, 276, 20));

    CCrowAttributeInfo all(nullptr, 1);
    all.ParseCrowdStatusInfo(R"({"crowdStatusInfo": {"ruleName": "Hall", "crowdDensityLevel": "3",
        "crowdLevelName": "Dense", "detectNum": "41", "pixelPercent": "62"}})");
    // The last row starts 356 - 324 = 32 above the lower edge, the same distance as in the short
    // view (100 - 68).
    EXPECT_EQ(all.height(), 356);
    EXPECT_EQ(all.findChild<QLabel*>("RatioText")->y(), 324);
    EXPECT_EQ(all.findChild<QLabel*>("RatioText")->text(), "62");

    // An empty block counts as no data, and so does a block under a key that this parser does not
    // read: the rule name "Gate" is not picked up.
    CCrowAttributeInfo empty(nullptr, 1);
    empty.ParseCrowdStatusInfo(R"({"crowdStatusInfo": {}})");
    EXPECT_TRUE(empty.IsAllEmpty());
    empty.ParseCrowdStatusInfo(R"({"vehicleStatusInfo": {"ruleName": "Gate"}})");
    EXPECT_TRUE(empty.IsAllEmpty());
}

TEST(ExtendViews, TheirHeadingsAreSetAsAnAlarmCardsTitle)
{
    WYGUI::ApplySkinToApplication();
    QLabel cardTitle;
    cardTitle.setProperty("role", "title");
    // Polishing resolves the style sheet font without showing the widget; before that the label
    // would still report its default font.
    cardTitle.ensurePolished();
    CCrowAttributeInfo crowd(nullptr, 1);
    CTheftDetectionInfo theft;
    // The casts give the braced list one element type, which two different view classes would not
    // deduce.
    for (QWidget* pView : {static_cast<QWidget*>(&crowd), static_cast<QWidget*>(&theft)}) {
        auto* pHeading = pView->findChild<QLabel*>("Title");
        ASSERT_TRUE(pHeading);
        pHeading->ensurePolished();
        EXPECT_EQ(QFontInfo(pHeading->font()).pixelSize(), QFontInfo(cardTitle.font()).pixelSize())
            << pView->objectName().toStdString();
    }
}

TEST(ExtendViews, ASubsystemWithoutItsNameShowsNone)
{
    // An empty name and a missing name differ: the first is shown as "--", the second leaves the
    // value blank.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"alarmHostAlarmInfo": {"subsystemName": ""}})", "--"},
        {R"({"alarmHostAlarmInfo": {"subsystemName": "Ground floor"}})", "Ground floor"},
        {R"({"alarmHostAlarmInfo": {"userId": "12"}})", ""},
    };
    for (const auto& [szJson, szText] : cases) {
        CSubSystemExtend view;
        view.SetAlarmType(22072);
        view.ParseExtData(szJson);
        const QStringList listTexts = Texts(view);
        const int iTitle = listTexts.indexOf("Subsystem");
        ASSERT_GE(iTitle, 0) << szJson;
        // The value is expected right behind its caption in the tree. value() returns an empty
        // string past the end, so the last case accepts an empty label as well as none.
        EXPECT_EQ(listTexts.value(iTitle + 1), szText) << szJson;
    }
}

TEST(ExtendViews, AnotherSystemsFieldsStandInAGrid)
{
    CThirdPartyExtend view;
    view.SetColumnCount(0);
    view.SetUserDefineFields({{"System", "Fire panel", false}, {"Zone", "", false}, {"No such key", "4", true}});
    // The view adds 20 to the grid, 208 + 20 = 228, and those 20 are what remains below when there
    // are no fields. A column count of 0 must still give a laid-out grid.
    EXPECT_EQ(view.findChild<QWidget*>("wgtExtInfo")->height(), 208);
    EXPECT_EQ(view.height(), 228);
    EXPECT_EQ(view.GetCardHeight(), 228);
    const QStringList listTexts = Texts(view);
    for (const char* szText : {"System", "Fire panel", "Zone", "--", "No such key", "4"})
        EXPECT_TRUE(listTexts.contains(szText)) << szText;

    CThirdPartyExtend empty;
    empty.SetUserDefineFields({});
    EXPECT_EQ(empty.height(), 20);
}

TEST(ExtendViews, TheTheftViewNamesTheBehaviour)
{
    // The lookup is case-sensitive, and an action it does not know is shown as it came.
    const std::pair<const char*, const char*> cases[] = {
        {"SupermarketLoss", "Hidden In Bag"}, {"HideInClothes", "Hidden In Clothes"}, {"hideinclothes", "hideinclothes"}};
    for (const auto& [szAction, szText] : cases) {
        CTheftDetectionInfo view;
        ASSERT_TRUE(view.ParaseExtData(QString(R"({"publicSafetyInfo": {"action": "%1"}})").arg(szAction)));
        EXPECT_EQ(view.findChild<QLabel*>("lbAction")->text(), szText);
    }
    // The return value tells whether the block is there, not whether it names an action.
    CTheftDetectionInfo view;
    EXPECT_TRUE(view.ParaseExtData(R"({"publicSafetyInfo": {}})"));
    EXPECT_EQ(view.findChild<QLabel*>("lbAction")->text(), "");
    EXPECT_FALSE(view.ParaseExtData(R"({"other": {}})"));
}

TEST(ExtendViews, TheCommonViewListsItsRowsUnderItsTitle)
{
    CommLableExtendInfo rule(302);
    // 200 letters do not fit the row, so the label ends in an ellipsis and the tooltip carries the
    // full name.
    ASSERT_TRUE(rule.ParseExtData(QString(R"({"ruleMemo": {"ruleName": "%1"}})").arg(QString(200, 'G'))));
    EXPECT_EQ(rule.findChild<QLabel*>("m_pTitle")->text(), "Extended Info");
    const auto* pList = rule.findChild<QWidget*>("scrollAreaWidgetContents");
    EXPECT_EQ(pList->minimumHeight(), 48);
    const auto* pValue = rule.findChild<QLabel*>("CommonValueLabel");
    EXPECT_TRUE(pValue->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(pValue->toolTip(), QString(200, 'G'));

    // A block without a rule name still parses but adds no row, so the list height stays 0 instead
    // of 48.
    CommLableExtendInfo unnamed(302);
    ASSERT_TRUE(unnamed.ParseExtData(R"({"ruleMemo": {}})"));
    EXPECT_EQ(unnamed.findChild<QWidget*>("scrollAreaWidgetContents")->minimumHeight(), 0);
    // The same block is refused for a type that the view does not handle.
    EXPECT_FALSE(CommLableExtendInfo(12345).ParseExtData(R"({"ruleMemo": {"ruleName": "x"}})"));
}

TEST(ExtendViews, ANetworkAlarmOfAPanelShowsOnlyItsAttribute)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"alarmHostAlarmInfo": {"attribute": "1"}})", "Wi-Fi Error"},
        {R"({"alarmHostAlarmInfo": {"attribute": "7"}})", "--"},
        {R"({"alarmHostAlarmInfo": {}})", "--"},
    };
    // Unlike the subsystem name above, a missing attribute is shown as "--", just like an unknown
    // one.
    for (const auto& [szJson, szText] : cases) {
        CSubSystemExtend view;
        view.SetAlarmType(19281);
        ASSERT_TRUE(view.ParseExtData(szJson));
        EXPECT_EQ(Texts(view), QStringList({"Alarm Attribute", szText})) << szJson;
        EXPECT_EQ(view.GetCardHeight(), 48);
    }
}
