/*
 * Builds the event cards as real widgets, hands them records and checks the texts, visible blocks
 * and heights that result. Children are looked up by object name, so renaming one in a card breaks
 * these tests. A card keeps state from one record to the next, and many tests feed it several
 * records in a row: the order of the calls, and whether RefreshLayout comes between them, is what
 * is being tested. Most cards are never put on screen; those whose result depends on a real layout
 * are shown and waited for.
 */
#include "MonitorUI/UI/EventInfoView/Cards/AccessRecordInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/AlarmRuleInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/CustomExtendInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/EntranceInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/FaceInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/TrafficAlarmInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/VehicleInfo.h"
#include "ShownText.h"
#include "api/alarm/AlarmRecords.h"
#include "api/alarm/AlarmTypes.h"

#include <QLabel>
#include <QLayout>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

using namespace MonitorUI;
using AlarmLogical::ParkingRecord_e;
namespace AlarmType = AlarmLogical::AlarmType;

namespace {

// isVisibleTo tells whether the widget would be visible if the card were, so cards can be checked
// without being shown, and a hidden block in between counts as hidden. A name that is not found
// gives false as well, the same answer as for a hidden widget.
bool IsShown(const QWidget& card, const QString& strName)
{
    const auto* pWidget = card.findChild<QWidget*>(strName);
    return pWidget && pWidget->isVisibleTo(&card);
}

} // namespace

// The skin addresses the rows and blocks of every card by these names.
TEST(ExtendCards, NameTheBlocksThatTheirSkinAddresses)
{
    // The cards have no parent, so the table owns them and deletes them when the test ends.
    const struct
    {
        std::unique_ptr<QWidget> pCard;
        std::vector<const char*> vecNames;
    } cases[] = {
        {std::make_unique<CVehicleInfo>(),
         {"wgtRoot_00", "wgtBaseInfo", "wgtPicNum", "wgtCarBigPic", "wgtVehicleSpeed", "widget_01", "widget_02",
          "wgtVehicleColor", "lbColorIcon", "wgtVehicleBrand", "lbVehicleBrand", "wgtOwnerInfo", "wgtCarOwner",
          "lbCarOwner", "widget_03", "widget_04", "wgtOwnerRemark"}},
        {std::make_unique<CEntranceInfo>(),
         {"wgtBaseInfo", "WgtParkingOrg", "widget_01", "widget_08", "widget_02", "widget_03", "widget_04", "wgtCarInfo",
          "lbCarInfo", "widget_05", "wgtOwnerInfo", "wgtCarOwner", "widget_06", "widget_07", "lbParkingLotName",
          "lbPositionName"}},
        {std::make_unique<CFaceInfo>(),
         {"wgtRoot_00", "wgtBaseInfo", "lbRemark", "wgtPic", "wgtLeftPic", "labPicLeft", "wgtRightPic", "widget_00",
          "widget_01", "widget_02", "widget_03", "widget_12", "wgtSex", "lbCardNo", "wgtCustom_15",
          "lbCustomTitle_15"}},
        {std::make_unique<CFaceInfoStranger>(),
         {"wgtFaceRoot", "wgtRight", "wgtLeft", "wgtLeftPic", "wgtRightPic", "wgtTips", "labTip"}},
        {std::make_unique<CAccessRecordInfo>(),
         {"wgtRoot_00", "wgtPic", "wgtPicDetail", "wgtLeft", "lbFace", "wgtRight", "lbCapture", "widget_00",
          "widget_01", "widget_02", "lbCardNum"}},
        {std::make_unique<CTrafficAlarmInfo>(),
         {"wgtRoot_00", "wgtBaseInfo", "wgtNum", "widget_01", "widget_02", "widget_03", "widget_04", "wgtColor",
          "wgtSectionName", "label_4", "wgtRestrictionName", "label_2"}},
        {std::make_unique<CCustomExtendInfo>(), {"widget_01", "wgtInfo_1", "wgtInfo_2"}},
        {std::make_unique<CUserBehaviorInfo>(), {"widget_01", "wgtClientType", "wgtIP", "wgtBelongsGroup"}},
        {std::make_unique<CAlarmRuleInfo>(), {"label", "labelThreshold", "label_2", "lableStayNum", "tableView"}},
    };
    // EXPECT, not ASSERT, so one run reports every missing name together with the card it belongs
    // to.
    for (const auto& row : cases) {
        for (const char* szName : row.vecNames)
            EXPECT_NE(row.pCard->findChild<QWidget*>(szName), nullptr)
                << row.pCard->objectName().toStdString() << ' ' << szName;
    }
    // Index 5 is the traffic card, whose object name differs from its class name. A card inserted
    // before it in the table shifts this index.
    EXPECT_EQ(cases[5].pCard->objectName(), "CTrafficInfo");
}

TEST(VehicleCard, ClosesToTheHeightOfItsLatestAlarm)
{
    // An arming alarm with its owner data opens the card to 786 in the one-column layout.
    CVehicleInfo card;
    card.SetVerticalLayout(true);
    card.SetVehicleArmAlarmInfo({});
    card.SetVehicleAndOwnerInfo({});
    EXPECT_EQ(card.GetCardHeight(), 786);
    // A violation record that arrives while the card is open leaves its height, but it closes as a violation card.
    card.SetVehicleViolationAlarmInfo({});
    EXPECT_EQ(card.GetCardHeight(), 786);
    EXPECT_EQ(card.GetAlarmType(), AlarmType::OverSpeed);
    // RefreshLayout works from the latest alarm type, by now OverSpeed, and not from the records
    // that opened the card: the height falls to 100, the large picture and the speed stay, and the
    // owner block goes.
    card.RefreshLayout();
    EXPECT_EQ(card.GetCardHeight(), 100);
    EXPECT_TRUE(IsShown(card, "wgtCarBigPic"));
    EXPECT_TRUE(IsShown(card, "wgtVehicleSpeed"));
    EXPECT_FALSE(IsShown(card, "wgtOwnerInfo"));

    // The unit is added by the card: the record holds "45" and the label shows "45km/h".
    VehicleViolationAlarmInfo violation;
    violation.strSpeed = "45";
    card.SetVehicleViolationAlarmInfo(violation);
    EXPECT_EQ(ShownText(card, "lbVehicleSpeed"), "45km/h");
}

TEST(VehicleCard, FixesTheWidthOfItsValuesAndInOneColumnItsOwn)
{
    CVehicleInfo card;
    // Taken before any call, so that the check after SetContentWidth(0) proves that a width of 0
    // changes nothing.
    const int iUntouched = card.findChild<QLabel*>("lbVehicleBrand")->maximumWidth();
    card.SetVerticalLayout(false);
    card.SetContentWidth(0);
    EXPECT_EQ(card.findChild<QLabel*>("lbVehicleBrand")->maximumWidth(), iUntouched);
    // With two columns the width goes to value labels such as the brand. The colour label and the
    // card itself are left out.
    card.SetContentWidth(264);
    EXPECT_EQ(card.findChild<QLabel*>("lbVehicleBrand")->maximumWidth(), 264);
    EXPECT_NE(card.findChild<QLabel*>("lbVehicleColor")->maximumWidth(), 264);
    EXPECT_NE(card.maximumWidth(), 264);
    // In one column the card as a whole is limited too. The layout has to be chosen before the
    // width, since SetContentWidth acts on the mode that is current.
    card.SetVerticalLayout(true);
    card.SetContentWidth(290);
    EXPECT_EQ(card.maximumWidth(), 290);
}

// Each pair holds a column and a row, and its two rows stand in the one the layout asks for.
TEST(VehicleCard, APairsRowsMoveBetweenItsColumnAndItsRow)
{
    CVehicleInfo card;
    auto* pColor = card.findChild<QWidget*>("wgtVehicleColor");
    // indexOf gives -1 for a widget the layout does not hold. A layout that cannot be found counts
    // as not holding it, so the positive checks also prove that the name exists.
    const auto holds = [&card, pColor](const char* szLayout) {
        const auto* pLayout = card.findChild<QLayout*>(szLayout);
        return pLayout && pLayout->indexOf(pColor) >= 0;
    };
    // Each direction is checked on both sides: the row must be in its new layout and gone from the
    // other one.
    card.SetVerticalLayout(false);
    EXPECT_TRUE(holds("horizontalLayout_2"));
    EXPECT_FALSE(holds("verticalLayout_4"));
    card.SetVerticalLayout(true);
    EXPECT_TRUE(holds("verticalLayout_4"));
    EXPECT_FALSE(holds("horizontalLayout_2"));
    // A pair's layouts stay in the card in either mode; only the rows move.
    EXPECT_TRUE(card.findChild<QLayout*>("horizontalLayout_8"));
}

TEST(VehicleCard, ShortensALongRemarkToItsLabelAndKeepsItWholeInTheToolTip)
{
    CVehicleInfo card;
    card.SetVerticalLayout(true);
    card.SetContentWidth(200);
    card.SetVehicleArmAlarmInfo({});
    VehicleAndOwnerInfo owner;
    // 144 characters, far more than a label of this width can show in one line.
    owner.strOwnerRemark = QString("Parks in the north yard on weekdays ").repeated(4);
    card.SetVehicleAndOwnerInfo(owner);
    // The label gets its real width from the layout of a shown window, so the card must be on
    // screen before the shortening can be measured.
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    const auto* pRemark = card.findChild<QLabel*>("lbOwnerRemark");
    // Waits for the ellipsis (0x2026) and does not test at once, as the text may be shortened
    // after the window is exposed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pRemark->text().endsWith(QChar(0x2026)); }));
    // The shortened text must fit in 180 pixels, the content width of 200 less 20.
    EXPECT_LE(pRemark->fontMetrics().horizontalAdvance(pRemark->text()), 200 - 20);
    EXPECT_TRUE(pRemark->toolTip().contains("north yard"));
}

TEST(FaceCard, KeepsItsOpenRowsForWhatTheNextPersonLacks)
{
    CFaceInfo card;
    card.SetVerticalLayout(false);
    card.SetFaceArmAlarmInfo({});
    PersonDetailInfo person;
    // Custom fields come before the fixed entries: Badge and Desk take rows 1 and 2, then
    // Nickname, Birthday and Region take 3 to 5. That is why the fifth title is Region.
    person.vecCustomField = {{"Badge", "7"}, {"Desk", "3F"}};
    card.SetPersonDetailInfo(person);
    EXPECT_EQ(ShownText(card, "lbCustomTitle_5"), "Region");
    EXPECT_EQ(card.GetCardHeight(), 640);

    // Three entries: rows 4 and 5 stay open with what they showed.
    card.SetPersonDetailInfo({});
    EXPECT_EQ(ShownText(card, "lbCustomTitle_1"), "Nickname");
    EXPECT_EQ(ShownText(card, "lbCustomTitle_4"), "Birthday");
    EXPECT_EQ(ShownText(card, "lbCustomTitle_5"), "Region");

    // Four entries hide the fifth; six show it again and open the sixth row without its second half.
    person.vecCustomField = {{"Badge", "7"}};
    card.SetPersonDetailInfo(person);
    EXPECT_FALSE(IsShown(card, "wgtCustom_5"));
    // Three custom and three fixed entries make six. The extra row raises the height by 68, from
    // 640 to 708, and its second half stays hidden because there is no seventh entry.
    person.vecCustomField = {{"Badge", "7"}, {"Desk", "3F"}, {"Shift", "Night"}};
    card.SetPersonDetailInfo(person);
    EXPECT_TRUE(IsShown(card, "wgtCustom_5"));
    EXPECT_TRUE(IsShown(card, "widget_08"));
    EXPECT_FALSE(IsShown(card, "wgtCustom_7"));
    EXPECT_EQ(card.GetCardHeight(), 708);

    // Closing brings the card back to 300 and hides the detail rows, whatever number of them was
    // open.
    card.RefreshLayout();
    EXPECT_EQ(card.GetCardHeight(), 300);
    EXPECT_FALSE(IsShown(card, "widget_03"));
}

TEST(StrangerCard, KeepsItsTipForAnotherKindOfAlarm)
{
    // The tip starts as "Stranger" and changes for NoMask. FaceMatched has no tip of its own here,
    // so the previous one remains: a reused card shows the text of its last known kind.
    CFaceInfoStranger card;
    EXPECT_EQ(ShownText(card, "labTip"), "Stranger");
    card.SetFaceInfo({}, AlarmType::NoMask);
    EXPECT_EQ(ShownText(card, "labTip"), "No Mask");
    card.SetFaceInfo({}, AlarmType::FaceMatched);
    EXPECT_EQ(ShownText(card, "labTip"), "No Mask");
    EXPECT_EQ(card.GetCardHeight(), 182);
}

TEST(EntranceCard, RowsThatARecordHidStayHidden)
{
    CEntranceInfo card;
    card.SetSingleColumn(false);
    EntranceAlarmInfoParam record;
    // An empty-space record has no vehicle to show and hides the plate block.
    record.iRecordType = ParkingRecord_e::EmptySpace;
    record.iAlarmType = 10704;
    card.SetEntranceAlarmInfo(record);
    EXPECT_FALSE(IsShown(card, "wgtPicNum"));

    // The entrance record that follows does not open the block again. The plate is stored all the
    // same, so GetPlateText returns CV1001 while its block is hidden.
    record.iRecordType = ParkingRecord_e::Entrance;
    record.strPlateNo = "CV1001";
    card.SetEntranceAlarmInfo(record);
    EXPECT_FALSE(IsShown(card, "wgtPicNum"));
    EXPECT_FALSE(IsShown(card, "widget_02"));
    EXPECT_EQ(card.GetPlateText(), "CV1001");
    EXPECT_EQ(card.GetCardHeight(), 304);

    // A place the card does not know changes the height from where it stood.
    record.iRecordType = ParkingRecord_e::None;
    record.iAlarmType = AlarmType::SpaceOvertime;
    card.SetEntranceAlarmInfo(record);
    EXPECT_EQ(card.GetCardHeight(), 304 + 68);
    EXPECT_EQ(ShownText(card, "lbParkingDuration"), "--(--)");
}

TEST(AccessRecordCard, AnUnknownPersonLeavesOnlyThePictures)
{
    CAccessRecordInfo card;
    card.SetSingleColumn(true);
    AccessRecordInfo record;
    // The person id alone makes the difference here: with it the rows open to a height of 296 and
    // missing values show "--"; without it the rows are hidden and 144 remains for the pictures.
    record.strPersonId = "P7";
    card.SetAccessRecordInfo(record);
    EXPECT_EQ(card.GetCardHeight(), 296);
    EXPECT_EQ(ShownText(card, "lbDepartment"), "--");

    card.SetAccessRecordInfo({});
    EXPECT_EQ(card.GetCardHeight(), 144);
    EXPECT_FALSE(IsShown(card, "widget_00"));
    EXPECT_FALSE(IsShown(card, "lbName"));
}

TEST(TrafficCard, HidesTheBlocksOfWhatTheCameraCouldNotTell)
{
    CTrafficAlarmInfo card;
    // A brand code is all this record has. Blocks whose value is missing are hidden, while the
    // lane keeps a placeholder and the direction falls back to "Unrecognized".
    TrafficInfo traffic;
    traffic.strBrandCode = "5";
    card.SetTrafficInfo(traffic);
    EXPECT_FALSE(IsShown(card, "widget_01"));
    EXPECT_FALSE(IsShown(card, "widget_03"));
    EXPECT_FALSE(IsShown(card, "widget_04"));
    EXPECT_EQ(ShownText(card, "lbLane"), "--");
    EXPECT_EQ(card.findChild<QLabel*>("lbDirection")->text(), "Unrecognized");
    EXPECT_EQ(card.GetCardHeight(), 440);

    // Direction "8" has no name and ends in the same text as a missing one. The section block
    // appears once its name is set, independently of the restriction block, which still has none.
    traffic.strDirection = "8";
    traffic.strVehicleTypeCode = "1";
    traffic.strSectionName = "Quay";
    card.SetTrafficInfo(traffic);
    EXPECT_EQ(ShownText(card, "lbDirection"), "Unrecognized");
    EXPECT_TRUE(IsShown(card, "wgtSectionName"));
    EXPECT_FALSE(IsShown(card, "wgtRestrictionName"));
}

TEST(UserBehaviorCard, ShowsItsTitlesOnlyWithARecord)
{
    // The titles are empty until the first record arrives. Even a default record fills them, and
    // its client type is shown as "PC Client".
    CUserBehaviorInfo card;
    EXPECT_EQ(ShownText(card, "lbClientTitle"), "");
    card.SetUserBehaviorInfo({});
    EXPECT_EQ(ShownText(card, "lbClientTitle"), "Client Type");
    EXPECT_EQ(ShownText(card, "lbClientText"), "PC Client");
    EXPECT_EQ(card.findChild<QLabel*>("lbIPTitle")->toolTip(), "IP Address");
}

TEST(RuleCard, TheNameColumnsShareTheWidthTheCardHas)
{
    QWidget page;
    page.resize(600, 400);
    // Created without a parent and later handed to the page, which then deletes it as its child.
    auto* pCard = new CAlarmRuleInfo;
    AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t rule;
    rule.vecChannels = {{"Lobby", {"Queue"}, true}};
    pCard->SetAlarmRuleInfo(rule);
    const auto* pTable = pCard->findChild<QTreeView*>("tableView");
    // Before the card has a width from a page it reckons with 400: 130 is set aside and the two
    // name columns get half the rest, 135 each.
    EXPECT_EQ(pTable->columnWidth(1), (400 - 130) / 2);

    // Filled before its page gives it its width, the card fits its names again to the width it gets.
    pCard->setParent(&page);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    pCard->resize(300, 300);
    // On a card this narrow the channel column keeps its title whole and the rules take the rest.
    const QString strTitle = pTable->model()->headerData(1, Qt::Horizontal).toString();
    constexpr int CellPadding = 2 * 9;
    // elidedText returns its input unchanged if it fits, so equality means the title is not cut.
    // An even split would give (300 - 130) / 2 = 85, and the column may exceed that to hold its
    // title, but it must stay below 170 to leave room for the rules.
    EXPECT_EQ(pTable->fontMetrics().elidedText(strTitle, Qt::ElideRight, pTable->columnWidth(1) - CellPadding),
              strTitle);
    EXPECT_LT(pTable->columnWidth(1), 300 - 130) << "the rules keep a share";
    // With the flag false 70 is set aside instead of 130, which gives each name column (300 - 70)
    // / 2 = 115. The tool tip lists the channel's rules joined by commas, so they can be read when
    // the cell is too narrow.
    rule.vecChannels = {{"Lobby", {"Reception", "Waiting Area"}, false}};
    pCard->SetAlarmRuleInfo(rule);
    EXPECT_EQ(pTable->columnWidth(1), (300 - 70) / 2);
    EXPECT_EQ(pTable->model()->index(0, 2).data(Qt::ToolTipRole).toString(), "Reception,Waiting Area");
}
