/*
 * Tests the smaller dialogs of the alarm link one by one: the extended data of intelligent alarms,
 * the temporary disarm form, the event list and the device owners. Widgets are found by object
 * name and driven through their own signals, so a renamed child breaks these tests. Results are
 * read from labels, from emitted signals or from the notices of WyMessageNotify. Only the disarm
 * form needs the facade fixture, because the choices it offers depend on the user's rights.
 */
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmInfoTableDlg.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/DeviceContactDlg.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/KivraCustomExtend.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/TemporaryDisarmDlg.h"
#include "api/MenuRight.h"
#include "support/FacadeTest.h"
#include "widgets/WyItemViews.h"
#include "widgets/WyLineEdit.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WySpinBox.h"
#include "widgets/WyTabBars.h"
#include "widgets/WyTextEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Corvane;

// The intelligent alarms' details

TEST(KivraCustomExtend, ShowsTheRowsOfTheExtendedData)
{
    // The text "1" reads as Normal, while the number 2 and the text "x" both read as Abnormal. A
    // missing quantity or attribute list still gets its row, with "--" as the value.
    const struct
    {
        QString strData;
        QStringList rows; ///< "label=value"
        // One row takes 48 and two take 116, so each further row adds 68. Four rows would make
        // 252; the Coat case has two extra lines in one value, which bring 48 more and give 300.
        int iGridHeight;
    } cases[] = {
        {R"({"regionDetectionMsg": {"ratio": 35}})", {"Proportion=35 %"}, 48},
        {R"({"openIntelliMsg": [
             {"objectTypeName": "Person", "objectAttribute": [{"attrTypeName": "Hat", "attrValueName": "Yes"},
              {"attrTypeName": "Bag", "attrValueName": "No"}, {"attrTypeName": "Coat", "attrValueName": "Red"}]},
             {"objectTypeName": "Car", "objectAttribute": [{"attrTypeName": "Colour", "attrValueName": "Blue"}]}]})",
         {"Object Type=Person", "Target Attribute=Hat:Yes\nBag:No\nCoat:Red", "Object Type=Car",
          "Target Attribute=Colour:Blue"},
         300},
        {R"({"objectStatusMsg": {"objectStatus": "1"}})", {"Target Status=Normal"}, 48},
        {R"({"objectStatusMsg": {"objectStatus": 2}})", {"Target Status=Abnormal"}, 48},
        {R"({"objectStatusMsg": {"objectStatus": "x"}})", {"Target Status=Abnormal"}, 48},
        {R"({"objectCountMsg": {"objectType": "Bike"}})", {"Object Type=Bike", "Quantity=--"}, 116},
        {R"({"actionCountMsg": {}})", {"Quantity=--"}, 48},
        {R"({"openIntelliMsg": [{"objectTypeName": "Dog"}]})", {"Object Type=Dog", "Target Attribute=--"}, 116},
    };
    for (const auto& row : cases) {
        // A new view for each case, so findChildren meets only the rows of that case.
        CKivraCustomExtend view;
        ASSERT_TRUE(view.SetExtendData(row.strData)) << row.strData.toStdString();
        QStringList shown;
        for (const CUserDefineItem* pItem : view.findChildren<CUserDefineItem*>())
            shown << pItem->findChild<QLabel*>("lblKey")->text() + "=" + pItem->findChild<QLabel*>("lblValue")->text();
        EXPECT_EQ(shown, row.rows) << row.strData.toStdString();
        EXPECT_EQ(view.findChild<QWidget*>("wgtExtInfo")->height(), row.iGridHeight);
        // The view is 44 taller than its grid, so a single row of 48 gives 92.
        EXPECT_EQ(view.height(), row.iGridHeight + 44);
    }

    // An empty message list counts as nothing to show, just like text that cannot be parsed or an
    // unknown key.
    for (const char* pszNothing : {"", "not json", R"({"other": 1})", R"({"openIntelliMsg": []})"}) {
        CKivraCustomExtend view;
        EXPECT_FALSE(view.SetExtendData(pszNothing)) << pszNothing;
    }
}

// The temporary disarm dialog

TEST(DisarmEndTime, MayLieUpToSevenDaysAhead)
{
    using EventCenterUI::CheckDisarmEndTime;
    // The same instant serves as both base and reference, so the limits are exact: seven days
    // pass, one second more does not, and an end equal to now is still accepted.
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_EQ(CheckDisarmEndTime(now, now), "");
    EXPECT_EQ(CheckDisarmEndTime(now.addDays(7), now), "");
    EXPECT_EQ(CheckDisarmEndTime(now.addDays(7).addSecs(1), now), "Disarming can be set to last up to 7 days.");
    EXPECT_EQ(CheckDisarmEndTime(now.addSecs(-1), now),
              "The disarming time must not be earlier than the current time.");
}

// Holds one dialog for the whole test, so state left by one opening is still there at the next
// unless InitDialog resets it.
class TemporaryDisarm : public CFacadeTest
{
protected:
    template <class Widget>
    Widget* Find(const char* pszName) const
    {
        return dialog.findChild<Widget*>(pszName);
    }

    // Must stay above the spy, which is constructed after it and connects to it.
    EventCenterUI::QTemporaryDisarmDlg dialog;
    QSignalSpy blocked{&dialog, &EventCenterUI::QTemporaryDisarmDlg::SignalBlockAlarm};
};

TEST_F(TemporaryDisarm, CollectsAPeriodWithinSevenDaysAndAPlainRemark)
{
    dialog.InitDialog(-1);
    EXPECT_TRUE(Find<QRadioButton>("radioBtnDisable")->isChecked());
    EXPECT_TRUE(Find<QWidget>("wgtMode_2")->isEnabled());

    auto* pPeriod = Find<WYGUI::WyNumberLineEdit>("ldDisarmTime");
    pPeriod->setCurrentUnit(1);
    EXPECT_EQ(pPeriod->text(), "1");
    pPeriod->setText("500");
    pPeriod->setCurrentUnit(1);
    // Emitting the signal by hand stands in for the operator picking another unit; afterwards the
    // 500 must have given way to 1.
    emit pPeriod->sgnCurrentIndexChanged(2);
    EXPECT_EQ(pPeriod->text(), "1");

    // Unit index 0 is the one reported as Minute below.
    pPeriod->setCurrentUnit(0);
    pPeriod->setText("30");
    emit dialog.SignalOkButtonClicked();
    ASSERT_EQ(blocked.size(), 1);
    // takeFirst also empties the spy, so the later isEmpty checks see only what came after this
    // point.
    const auto param = blocked.takeFirst().first().value<AlarmLogical::BlockAlarmParam_t>();
    EXPECT_EQ(param.eType, AlarmLogical::DisarmType_e::Disable);
    EXPECT_EQ(param.eMode, AlarmLogical::DisarmMode_e::ForPeriod);
    EXPECT_EQ(param.uPeriod, 30u);
    EXPECT_EQ(param.eUnit, AlarmLogical::DisarmUnit_e::Minute);
    // In period mode the end time stays 0, the counterpart of uPeriod being 0 when an end time is
    // set.
    EXPECT_EQ(param.llEndTime, 0);

    // 255 characters of three bytes each are too many bytes.
    dialog.InitDialog(-1);
    // U+8B66 takes three bytes in UTF-8, so these 100 characters make 300 bytes and OK sends
    // nothing. The 255 letters further down take one byte each and are accepted, so the limit goes
    // by bytes and not by characters.
    Find<WYGUI::WyTextEdit>("textEditRemark")->setPlainText(QString(100, QChar(0x8B66)));
    emit dialog.SignalOkButtonClicked();
    EXPECT_TRUE(blocked.isEmpty());
    Find<WYGUI::WyTextEdit>("textEditRemark")->setPlainText("a <b>");
    emit dialog.SignalOkButtonClicked();
    EXPECT_TRUE(blocked.isEmpty());
    EXPECT_EQ(Find<WYGUI::WyTextEdit>("textEditRemark")->errorHint(), "Special characters < or > are not allowed.");

    // Until a set time: the period stays out of the record.
    Find<WYGUI::WyTextEdit>("textEditRemark")->setPlainText(QString(255, 'a'));
    Find<QRadioButton>("radioBtnUntilTime")->click();
    // The dialog is never shown here, so isVisible would be false in any case; isVisibleTo tells
    // whether the field itself was hidden.
    EXPECT_FALSE(pPeriod->isVisibleTo(&dialog));
    const QDateTime end = QDateTime::currentDateTime().addSecs(3600);
    Find<WYGUI::WyDateTimeEdit>("dtDisarmTime")->setDateTime(end);
    emit dialog.SignalOkButtonClicked();
    ASSERT_EQ(blocked.size(), 1);
    const auto until = blocked.takeFirst().first().value<AlarmLogical::BlockAlarmParam_t>();
    EXPECT_EQ(until.eMode, AlarmLogical::DisarmMode_e::UntilTime);
    EXPECT_EQ(until.uPeriod, 0u);
    // The record holds whole seconds since the epoch; the milliseconds of the chosen time are
    // dropped.
    EXPECT_EQ(until.llEndTime, end.toSecsSinceEpoch());
}

TEST_F(TemporaryDisarm, AnEndTimeIsCheckedAgainstTheCurrentTimeToTheMillisecond)
{
    // A refused end time is reported as a notice and not inside the dialog, so the spy listens to
    // the shared notifier.
    QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    dialog.InitDialog(-1);
    Find<QRadioButton>("radioBtnUntilTime")->click();
    const struct
    {
        qint64 nFromNowMs;
        const char* pszNotice; ///< null when accepted
    } cases[] = {
        // Set a moment before the button is pressed, so just inside the seven days.
        {7LL * 24 * 3600 * 1000, nullptr},
        {7LL * 24 * 3600 * 1000 + 1000, "Disarming can be set to last up to 7 days."},
        {-1000, "The disarming time must not be earlier than the current time."},
    };
    for (const auto& stuCase : cases) {
        // Whole seconds would hide what the milliseconds decide.
        QDateTime end = QDateTime::currentDateTime().addMSecs(stuCase.nFromNowMs);
        // A time that happens to fall on a whole second, such as 10:00:05.000, is moved to
        // 10:00:05.001 so that a millisecond part is always present.
        if (end.time().msec() == 0)
            end = end.addMSecs(1);
        Find<WYGUI::WyDateTimeEdit>("dtDisarmTime")->setDateTime(end);
        // Cleared for each case, so the count of one below belongs to this press alone.
        notices.clear();
        emit dialog.SignalOkButtonClicked();
        if (!stuCase.pszNotice) {
            ASSERT_EQ(blocked.size(), 1) << stuCase.nFromNowMs;
            EXPECT_EQ(blocked.takeFirst().first().value<AlarmLogical::BlockAlarmParam_t>().llEndTime,
                      end.toSecsSinceEpoch());
            continue;
        }
        EXPECT_TRUE(blocked.isEmpty()) << stuCase.nFromNowMs;
        ASSERT_EQ(notices.size(), 1) << stuCase.nFromNowMs;
        EXPECT_EQ(notices[0][0].value<WYGUI::Notice_t>().strText, stuCase.pszNotice);
    }
}

TEST_F(TemporaryDisarm, OffersOnlyTheTypesThatTheUsersRightsAllow)
{
    using namespace MenuRight;
    // The rows build on each other: each starts with the rights the row before it left, so their
    // order matters. With both rights the operator may choose and Disable is preset. With
    // DisableAlarm alone Disable is fixed, and with IgnoreAlarm alone Block is fixed.
    const struct
    {
        std::vector<std::vector<std::string>> changes; ///< corvane-site commands before the opening
        const char* pszChecked;
        bool bTypeAreaEnabled;
    } cases[] = {
        {{}, "radioBtnDisable", true},
        {{{"withdraw", Administrator, IgnoreAlarm}}, "radioBtnDisable", false},
        {{{"grant", Administrator, IgnoreAlarm}, {"withdraw", Administrator, DisableAlarm}}, "radioBtnBlock", false},
        // Neither: Disable stays checked, and the area as the last opening left it.
        {{{"withdraw", Administrator, IgnoreAlarm}}, "radioBtnDisable", false},
        {{{"grant", Administrator, IgnoreAlarm}, {"grant", Administrator, DisableAlarm}}, "radioBtnDisable", true},
    };
    for (const auto& row : cases) {
        for (const auto& words : row.changes)
            Admin(words);
        // InitDialog reads the rights at the moment it runs, so the changes must have arrived
        // before it is called.
        Settle();
        // Whatever the operator chose before, an opening starts afresh.
        Find<QRadioButton>("radioBtnUntilTime")->click();
        dialog.InitDialog(-1);
        EXPECT_TRUE(Find<QRadioButton>(row.pszChecked)->isChecked()) << row.pszChecked;
        EXPECT_EQ(Find<QWidget>("wgtMode_2")->isEnabled(), row.bTypeAreaEnabled) << row.pszChecked;
        EXPECT_TRUE(Find<QRadioButton>("radioBtnSomeTime")->isChecked());
    }

    // Cancel resets with the rights as they are now.
    Admin({"withdraw", Administrator, DisableAlarm});
    Settle();
    // Shown first, so that being hidden after Cancel is a real change.
    dialog.show();
    Find<QRadioButton>("radioBtnUntilTime")->click();
    emit dialog.SignalCancelButtonClicked();
    EXPECT_FALSE(dialog.isVisible());
    // The last row of the table left both rights granted; with DisableAlarm now withdrawn only
    // IgnoreAlarm remains, hence Block.
    EXPECT_TRUE(Find<QRadioButton>("radioBtnBlock")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>("radioBtnSomeTime")->isChecked());
    EXPECT_TRUE(blocked.isEmpty());
}

// The event list

TEST(AlarmInfoTable, StepsThroughItsRowsAndReportsThem)
{
    QWidget anchor;
    CAlarmInfoTableDlg table(&anchor);
    QSignalSpy clicked(&table, &CAlarmInfoTableDlg::SignalClicked);
    // Without a model there is no row to step to, yet the signal is still sent, with an invalid
    // index. Receivers have to cope with that.
    table.SelectAdjacentRow(true);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_FALSE(clicked.takeFirst().first().toModelIndex().isValid());

    // Three rows give the valid range 0 to 2 for the steps below.
    QStandardItemModel model(3, 6);
    table.SetColumnWidth(true);
    table.SetModel(&model);
    // The flag switches column 1 between 250 and 150.
    EXPECT_EQ(table.GetTable()->columnWidth(1), 250);
    EXPECT_EQ(table.GetTable()->columnWidth(4), 120);
    table.SetColumnWidth(false);
    EXPECT_EQ(table.GetTable()->columnWidth(1), 150);

    table.SetCurrentRow(2);
    EXPECT_EQ(table.GetCurrentRow(), 2);
    // Rows outside the model, here 3 and -1, are ignored and the current row stays at 2.
    table.SetCurrentRow(3);
    table.SetCurrentRow(-1);
    EXPECT_EQ(table.GetCurrentRow(), 2);
    // SetCurrentRow moves the selection silently; SelectAdjacentRow is what reports a row.
    EXPECT_TRUE(clicked.isEmpty());

    // Stepping stops at the ends without wrapping round. From row 2 forward it stays at 2, back it
    // goes to 1, and from row 0 back it stays at 0; the row is reported each time, even when it
    // did not change.
    table.SelectAdjacentRow(true);
    EXPECT_EQ(clicked.takeFirst().first().toModelIndex().row(), 2);
    table.SelectAdjacentRow(false);
    EXPECT_EQ(clicked.takeFirst().first().toModelIndex().row(), 1);
    table.SetCurrentRow(0);
    table.SelectAdjacentRow(false);
    EXPECT_EQ(clicked.takeFirst().first().toModelIndex().row(), 0);
}

// The device owners

namespace {

// Phone numbers and mail addresses reach the dialog in Base64, and it decodes them before display.
std::string Encoded(const char* pszText)
{
    return QByteArray(pszText).toBase64().toStdString();
}

// Builds a device without a location whose owners are numbered from 1. Only the first owner has a
// mail address, so the second shows how a missing one is displayed.
DeviceFuncLogical::DeviceContactInfo Device(const char* pszHeading, int iOwners)
{
    DeviceFuncLogical::DeviceContactInfo device{pszHeading, "", {}};
    for (int i = 0; i < iOwners; ++i)
        device.vecOwners.push_back(
            {"Owner " + std::to_string(i + 1), Encoded("555-0101"), i == 0 ? Encoded("owner@example.com") : "", ""});
    return device;
}

} // namespace

TEST(DeviceContact, ShowsUpToTwoDevicesWithUpToTwoOwners)
{
    CDeviceContactDlg dialog;
    // The dialog is never shown, so visibility is asked relative to it.
    const auto visible = [&](const char* pszName) { return dialog.findChild<QWidget*>(pszName)->isVisibleTo(&dialog); };
    dialog.SetDeviceContactInfo({});
    EXPECT_FALSE(visible("wgtTop"));
    EXPECT_FALSE(visible("wgtLine"));

    dialog.SetDeviceContactInfo({Device("", 0)});
    auto* pTop = dialog.findChild<CContactInfoWidget*>("wgtTop");
    EXPECT_TRUE(visible("wgtTop"));
    EXPECT_FALSE(visible("wgtBottom"));
    // An empty heading hides its label, whereas an empty location is shown as "--". With no
    // owners, the owner area disappears as well.
    EXPECT_FALSE(pTop->findChild<QWidget*>("lbTopChannel")->isVisibleTo(pTop));
    EXPECT_EQ(pTop->findChild<QLabel*>("lbLocationText")->text(), "--");
    EXPECT_FALSE(pTop->findChild<QWidget*>("tabWidget")->isVisibleTo(pTop));
    EXPECT_FALSE(pTop->findChild<QWidget*>("lbOwnerName")->isVisibleTo(pTop));

    dialog.SetDeviceContactInfo({Device("Gate", 1), Device("Yard", 3)});
    EXPECT_TRUE(visible("wgtLine"));
    EXPECT_TRUE(pTop->findChild<QWidget*>("lbOwnerName")->isVisibleTo(pTop));
    // A single owner needs no tabs; they appear for Yard, which has several.
    EXPECT_FALSE(pTop->findChild<QWidget*>("tabbarBtnGroup")->isVisibleTo(pTop));
    auto* pOwner = pTop->findChild<CContactBasicInfo*>("wgtOwner1");
    EXPECT_EQ(pOwner->findChild<QLabel*>("labTel")->text(), "555-0101");
    EXPECT_EQ(pOwner->findChild<QLabel*>("labEmail")->text(), "owner@example.com");
    EXPECT_EQ(pOwner->findChild<QLabel*>("labRemark")->text(), "--");

    auto* pBottom = dialog.findChild<CContactInfoWidget*>("wgtBottom");
    auto* pTabs = pBottom->findChild<WYGUI::WyBlockTabBar*>("tabbarBtnGroup");
    EXPECT_TRUE(pTabs->isVisibleTo(pBottom));
    EXPECT_EQ(pTabs->tabText(1), "Device Owner2");
    auto* pSecond = pBottom->findChild<CContactBasicInfo*>("wgtOwner2");
    EXPECT_EQ(pSecond->findChild<QLabel*>("labEmail")->text(), "--");
    // With no address to copy, the button is hidden along with it.
    EXPECT_FALSE(pSecond->findChild<QWidget*>("btnCopy")->isVisibleTo(pSecond));

    // The next answer starts at the first owner again.
    pTabs->SetCurrentTabIndex(1);
    dialog.SetDeviceContactInfo({Device("Gate", 1), Device("Dock", 2)});
    // The tab bar and the pages are separate widgets, so both must return to 0; otherwise the
    // marked tab and the visible owner would differ.
    EXPECT_EQ(pTabs->currentIndex(), 0);
    EXPECT_EQ(pBottom->findChild<QTabWidget*>("tabWidget")->currentIndex(), 0);

    // Copy puts the decoded address on the clipboard and says so.
    QString strBoxText;
    // The click below opens a modal box and does not return until the box closes. The timer
    // therefore has to be started first; it fires inside the box's own event loop, notes that the
    // box had a label and closes it. If no box appears, strBoxText stays empty and the last check
    // fails.
    QTimer::singleShot(100, [&] {
        if (auto* pBox = QApplication::activeModalWidget()) {
            strBoxText = pBox->findChildren<QLabel*>().isEmpty() ? QString() : "shown";
            pBox->close();
        }
    });
    pOwner->findChild<QPushButton*>("btnCopy")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "owner@example.com");
    EXPECT_EQ(strBoxText, "shown");
}
