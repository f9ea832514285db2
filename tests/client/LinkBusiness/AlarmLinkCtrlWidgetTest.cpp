/*
 * Checks the panel with which an operator works the outputs, lights and speakers linked to an
 * alarm. The first tests cover the layout, painting and name shortening of its rows without a
 * site. The others hand an intrusion alarm to SetAlarmInfo, which fills a menu of groups and the
 * rows of each group, and then emit the click signals of the views. What a click did is read from
 * the panel's rows and notices and from the modules of the test site, mostly after a wait because
 * commands and answers travel through the event loop.
 */
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmLinkCtrlWidget.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmListView.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmVolumeCtrlDlg.h"
#include "api/alarm/AlarmTypes.h"
#include "site/device/Speakers.h"
#include "site/group/ChannelControls.h"
#include "site/user/OperationLog.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

#include "WindowModule/Audio/AudioSettingDialog.h"
#include "widgets/WyCustomDialog.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolTip>
#include <gmock/gmock.h>

using namespace Corvane;
using testing::ElementsAre;
using testing::HasSubstr;
using WYGUI::ItemRole;

TEST(LinkButtonSquares, PackTheButtonsThatExistAgainstTheRightEnd)
{
    const QRect row(0, 10, 401, 40); // right() is 400
    // Squares are placed from the right end. In mode 0 they are 32 wide with gaps of 8: 400 - 32 =
    // 368, then 328. In mode 1 they are 24 wide, touch each other and keep 4 pixels from the right
    // and the top: 400 - 4 - 24 = 372, then 348. A button that is not present gets an empty square
    // and leaves no hole; mode 2 has no squares.
    const struct
    {
        int iMode;
        QVector<bool> present;
        QVector<QRect> squares;
    } cases[] = {
        {0, {false, true, true, false, false}, {{}, {328, 10, 32, 32}, {368, 10, 32, 32}, {}, {}}},
        {0,
         {true, true, true, true, true},
         {{208, 10, 32, 32}, {248, 10, 32, 32}, {288, 10, 32, 32}, {328, 10, 32, 32}, {368, 10, 32, 32}}},
        {1, {true, false, true, false, false}, {{348, 14, 24, 24}, {}, {372, 14, 24, 24}, {}, {}}},
        {2, {true, true, false, false, false}, {{}, {}, {}, {}, {}}},
    };
    for (const auto& row_ : cases)
        EXPECT_EQ(LinkButtonSquares(row, row_.iMode, row_.present), row_.squares) << row_.iMode;
    // Five buttons of mode 0 take 192 pixels at the right.
    EXPECT_EQ(cases[1].squares[4].right() - cases[1].squares[0].left() + 1, 192);
}

TEST(LinkRowButtons, AnActiveSlotIsFilledBlueWhereverTheMouseIs)
{
    QStandardItemModel model;
    auto* pItem = new QStandardItem("Siren");
    const QVariant icon = WYGUI::ItemPixmapValue::FromFile(RMX::IconPath("20_general_user.svg"), {16, 16});
    // With both pictures set, the mark is the only thing that differs between the two paintings.
    pItem->setData(icon, ItemRole::Pixmap1Role);
    pItem->setData(icon, ItemRole::ActivePixmap1Role);
    // The model owns the item from here on; pItem stays usable as long as the model lives.
    model.appendRow(pItem);
    CAlarmListViewDelegate delegate(nullptr, 0);
    QStyleOptionViewItem option;
    // A width of 201 makes right() 200, so the only button's square covers x 168 to 199.
    option.rect = QRect(0, 0, 201, 32);

    QImage image(option.rect.size(), QImage::Format_RGB32);
    // Each painting starts from black, so a black pixel afterwards means that the delegate left it
    // alone.
    const auto paint = [&] {
        image.fill(Qt::black);
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
    };
    paint();
    const QPoint inside(168 + 3, 16); // the square starts at 200 - 32, the icon covers its middle
    EXPECT_EQ(image.pixelColor(inside), QColor(Qt::black));
    // The option carries no mouse-over state in either painting, so the fill comes from the mark
    // alone.
    pItem->setData(true, ItemRole::ActiveMark1Role);
    paint();
    EXPECT_EQ(image.pixelColor(inside), QColor(17, 56, 133));
}

TEST(LinkRowName, IsShortenedWhenItReachesTheNameWidth)
{
    const QFontMetrics metrics(QFont("Arial", 14));
    QString strLong = "Siren";
    // The name grows by its measured width, not by a number of letters, so the test holds with
    // whatever font the system supplies.
    while (metrics.horizontalAdvance(strLong) < 150)
        strLong += 'x';
    // The ellipsis is the single character U+2026, not three dots.
    EXPECT_TRUE(ElidedRowName(strLong, 130).endsWith(QChar(0x2026)));
    EXPECT_LE(metrics.horizontalAdvance(ElidedRowName(strLong, 130)), 130);
    EXPECT_EQ(ElidedRowName("Siren", 130), "Siren");
}

class AlarmLinkCtrl : public CFacadeTest
{
protected:
    void SetUp() override
    {
        CFacadeTest::SetUp();
        // The site has its alarm before the panel gets the facade, so a test can ask for the
        // linked devices at once.
        Admin({"alarm", "intrusion"});
        Settle();
        panel.SetInterfaceSetManager(Facade());
        panel.show();
        // The pop-overs hide when another window becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    }

    void TearDown() override
    {
        // A test may leave a talk or broadcast running; it has to end while the base fixture's
        // facade is still there.
        panel.StopActiveTalk();
        Settle();
        CFacadeTest::TearDown();
    }

    // Source, type and session are all that the panel needs to find the linked devices; the other
    // members keep their defaults.
    MonitorUI::AlarmDetailInfo_t Intrusion() const
    {
        MonitorUI::AlarmDetailInfo_t alarm;
        alarm.strSourceCode = Sample::MainGate;
        alarm.iAlarmType = AlarmLogical::AlarmType::Intrusion;
        alarm.iSessionID = UserManager()->GetSessionId();
        return alarm;
    }

    QStandardItemModel* Menu() const
    {
        return qobject_cast<QStandardItemModel*>(panel.findChild<QAbstractItemView*>("listMenu")->model());
    }

    // A group without a model gives an empty list instead of a failure.
    QStringList Rows(LinkGroup_e eGroup) const
    {
        QStringList names;
        const QStandardItemModel* pModel = panel.GetGroupModel(eGroup);
        for (int iRow = 0; pModel && iRow < pModel->rowCount(); ++iRow)
            names << pModel->item(iRow)->text();
        return names;
    }

    /// The roles of the buttons that a row shows.
    QList<int> Buttons(LinkGroup_e eGroup, const QString& strName) const
    {
        QList<int> roles;
        const QModelIndex index = Row(eGroup, strName);
        // The roles come out in the order of PixmapRoles, which the ElementsAre checks depend on.
        for (const ItemRole eRole : WYGUI::struTreeViewData::PixmapRoles) {
            if (index.data(eRole).isValid())
                roles << int(eRole);
        }
        return roles;
    }

    QModelIndex Row(LinkGroup_e eGroup, const QString& strName) const
    {
        const QStandardItemModel* pModel = panel.GetGroupModel(eGroup);
        const auto found = pModel->findItems(strName);
        // The name must match as a whole; an unknown one gives an invalid index, whose data is
        // invalid too.
        return found.isEmpty() ? QModelIndex() : found.first()->index();
    }

    // Finds the group by the number stored in its menu row, because the position of a row depends
    // on the groups that the alarm has. The signal is emitted as a mouse click on the row would do
    // it.
    void ChooseGroup(LinkGroup_e eGroup)
    {
        auto* pMenu = panel.findChild<QAbstractItemView*>("listMenu");
        for (int iRow = 0; iRow < Menu()->rowCount(); ++iRow) {
            if (Menu()->item(iRow)->data(Qt::UserRole).toInt() == int(eGroup))
                emit pMenu->clicked(Menu()->index(iRow, 0));
        }
    }

    void Click(LinkGroup_e eGroup, const QString& strName, ItemRole eRole)
    {
        // Emits what the list sends when a row's button is pressed, so no pixel positions are
        // needed. Whether the row really shows that button is not checked here; Buttons() is for
        // that.
        emit panel.findChild<CAlarmListView*>("listContent")->SignalPixmapClicked(Row(eGroup, strName), eRole);
    }

    /// Every notice since the last call, as "text|caption|detail".
    std::vector<std::string> Notices()
    {
        // Outstanding notices are let in first, so that an empty result means that none came.
        Settle();
        std::vector<std::string> texts;
        while (!added.isEmpty()) {
            const auto notice = added.takeFirst().first().value<WYGUI::Notice_t>();
            texts.push_back((notice.strText + '|' + notice.strTitle + '|' + notice.strDetail).toStdString());
        }
        return texts;
    }

    // Declared before the panel, the spy already listens while the panel is built and is destroyed
    // after it.
    QSignalSpy added{&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded};
    CAlarmLinkCtrlWidget panel;
};

TEST_F(AlarmLinkCtrl, ListsTheAlarmsLinkedDevicesInTheirGroups)
{
    panel.SetAlarmInfo(Intrusion());
    ASSERT_EQ(Menu()->rowCount(), 3);
    EXPECT_EQ(Menu()->item(0)->text(), "Alarm Output");
    EXPECT_EQ(Menu()->item(2)->text(), "IP Speaker");
    EXPECT_EQ(panel.GetCurrentGroup(), LinkGroup_e::AlarmOutput);
    EXPECT_EQ(panel.findChild<QLabel*>("lbListTitle")->text(), "Alarm Output");
    EXPECT_TRUE(panel.findChild<QWidget*>("btnAllOpen")->isVisible());
    // A speaker that can stop playing brings the speaker bar, whichever group is shown.
    EXPECT_TRUE(panel.findChild<QWidget*>("wgtIPSpeakerOperation")->isVisible());
    EXPECT_THAT(Buttons(LinkGroup_e::AlarmOutput, "Gate Floodlight"), ElementsAre(436, 437));

    // A light has no volume, so its Open and Close keep their slots.
    EXPECT_EQ(Rows(LinkGroup_e::AudioLight).size(), 3);
    EXPECT_THAT(Buttons(LinkGroup_e::AudioLight, "Gate Siren"), ElementsAre(436, 437, 438));
    EXPECT_THAT(Buttons(LinkGroup_e::AudioLight, "Gate Strobe"), ElementsAre(437, 438));

    EXPECT_THAT(Buttons(LinkGroup_e::IPSpeaker, "Yard Speaker"), ElementsAre(436, 437, 438, 439, 440));
    // The two speakers show different buttons, so the set belongs to the device and not to the
    // group.
    EXPECT_THAT(Buttons(LinkGroup_e::IPSpeaker, "Dock Speaker"), ElementsAre(436, 437, 438));
    ChooseGroup(LinkGroup_e::IPSpeaker);
    EXPECT_FALSE(panel.findChild<QWidget*>("btnAllOpen")->isVisible());
    EXPECT_TRUE(panel.findChild<QWidget*>("wgtIPSpeakerOperation")->isVisible());
    ChooseGroup(LinkGroup_e::AudioLight);
    EXPECT_TRUE(panel.findChild<QWidget*>("wgtIPSpeakerOperation")->isVisible());
    // In the pop-up's width the buttons leave the title less than its whole width; it ends in an ellipsis instead of
    // being cut, and its tool tip is whole.
    panel.resize(600, panel.height());
    // The new widths are laid out through events, so these must run before the title is measured.
    QApplication::processEvents();
    auto* pTitle = panel.findChild<QLabel*>("lbListTitle");
    EXPECT_LT(pTitle->width(), pTitle->sizeHint().width());
    EXPECT_LE(pTitle->geometry().right(), panel.findChild<QWidget*>("btnAllOpen")->geometry().left());
    // No mouse rests on the title, so the tool tip event is sent by hand.
    QHelpEvent help(QEvent::ToolTip, pTitle->rect().center(), pTitle->mapToGlobal(pTitle->rect().center()));
    QApplication::sendEvent(pTitle, &help);
    EXPECT_TRUE(QToolTip::text().contains("Audio and Light")) << QToolTip::text().toStdString();
    // The tool tip belongs to the whole application and would otherwise stay for what follows.
    QToolTip::hideText();

    // Opening the tab again asks again and selects the first group.
    panel.SetAlarmInfo(Intrusion());
    EXPECT_EQ(panel.GetCurrentGroup(), LinkGroup_e::AlarmOutput);
    EXPECT_EQ(Menu()->rowCount(), 3);

    // The same source has nothing linked for this type, so the menu and rows of the intrusion
    // alarm must be cleared.
    MonitorUI::AlarmDetailInfo_t motion = Intrusion();
    motion.iAlarmType = AlarmLogical::AlarmType::MotionDetection;
    panel.SetAlarmInfo(motion);
    EXPECT_EQ(Menu()->rowCount(), 0);
    EXPECT_EQ(Rows(LinkGroup_e::AudioLight).size(), 0);
}

TEST_F(AlarmLinkCtrl, SwitchesDevicesAndNamesThoseThatFailed)
{
    panel.SetAlarmInfo(Intrusion());
    // The switches are read at the site, so a row that merely looks switched does not satisfy the
    // test.
    const auto& controls = GetSite().Module<Site::CChannelControls>();
    // In this group the first button opens and the second closes. In the audio and light group the
    // first is the volume, as the pop-over test shows.
    Click(LinkGroup_e::AlarmOutput, "Gate Floodlight", ItemRole::Pixmap1Role);
    EXPECT_TRUE(controls.IsSwitchedOn(Sample::GateFloodlight));
    Click(LinkGroup_e::AlarmOutput, "Gate Floodlight", ItemRole::Pixmap2Role);
    EXPECT_FALSE(controls.IsSwitchedOn(Sample::GateFloodlight));
    // A single switch that succeeds gives no notice.
    EXPECT_THAT(Notices(), ElementsAre());

    ChooseGroup(LinkGroup_e::AudioLight);
    // One device of the group fails. The others must still be switched, and a single notice names
    // only the one that failed.
    panel.findChild<QPushButton*>("btnAllOpen")->click();
    EXPECT_TRUE(controls.IsSwitchedOn(Sample::GateSiren));
    EXPECT_TRUE(controls.IsSwitchedOn(Sample::GateStrobe));
    const auto notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_THAT(notices[0], HasSubstr("The operation was successful, but failed on some channels.|Operation Failed "
                                      "for Some Channels|Gatehouse Siren : "));
    // A line break in the detail would mean a second failed device.
    EXPECT_THAT(notices[0], testing::Not(HasSubstr("\n")));

    panel.findChild<QPushButton*>("btnAllClose")->click();
    EXPECT_FALSE(controls.IsSwitchedOn(Sample::GateSiren));
}

TEST_F(AlarmLinkCtrl, TheVolumePopOverReadsAndSetsTheSirensVolume)
{
    panel.SetAlarmInfo(Intrusion());
    ChooseGroup(LinkGroup_e::AudioLight);
    auto* pPopOver = panel.findChild<CAlarmVolumeCtrlDlg*>();
    Click(LinkGroup_e::AudioLight, "Gate Siren", ItemRole::Pixmap1Role);
    ASSERT_TRUE(pPopOver->isVisible());
    // The pop-over opens at once, while the siren's volume of 60 arrives later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPopOver->GetVolume() == 60; }, NoticeTimeoutMs));

    // Moving the slider is enough to send the volume; no button confirms it.
    pPopOver->findChild<QSlider*>("sliderVolume")->setValue(35);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return GetSite().Module<Site::CSpeakers>().SirenVolume(Sample::GateSiren) == 35; }, NoticeTimeoutMs));

    // The second click on the same row closes it without asking again.
    Click(LinkGroup_e::AudioLight, "Gate Siren", ItemRole::Pixmap1Role);
    EXPECT_FALSE(pPopOver->isVisible());

    // Changing groups hides it.
    Click(LinkGroup_e::AudioLight, "Gate Siren", ItemRole::Pixmap1Role);
    ChooseGroup(LinkGroup_e::AlarmOutput);
    EXPECT_FALSE(pPopOver->isVisible());
}

TEST_F(AlarmLinkCtrl, TalksWithASpeakerAndLogsIt)
{
    panel.SetAlarmInfo(Intrusion());
    ChooseGroup(LinkGroup_e::IPSpeaker);
    Click(LinkGroup_e::IPSpeaker, "Yard Speaker", ItemRole::Pixmap1Role);
    // The mark has data only while the talk is on; after the second click below it must be invalid
    // again.
    EXPECT_TRUE(Row(LinkGroup_e::IPSpeaker, "Yard Speaker").data(ItemRole::ActiveMark1Role).isValid());
    // The site writes its log some time after the click, so the latest ten entries are searched
    // until one matches in both code and text or the time is up.
    const auto logged = [this](const std::string& strCode, const std::string& strText) {
        return QTest::qWaitFor(
            [&] {
                for (const auto& entry : GetSite().Module<Site::COperationLog>().Latest(10)) {
                    if (entry.strCode == strCode && entry.strText == strText)
                        return true;
                }
                return false;
            },
            NoticeTimeoutMs);
    };
    EXPECT_TRUE(logged("254", "Started voice talk on Yard Speaker"));

    // While it runs, a broadcast to another speaker is refused.
    Click(LinkGroup_e::IPSpeaker, "Dock Speaker", ItemRole::Pixmap2Role);
    // This notice has neither caption nor detail, so nothing follows the two bars.
    EXPECT_THAT(Notices(), ElementsAre("Other device is using audio talk.||"));
    // A refused broadcast must not leave its button marked as active.
    EXPECT_FALSE(Row(LinkGroup_e::IPSpeaker, "Dock Speaker").data(ItemRole::ActiveMark2Role).isValid());

    // The button that started the talk also ends it.
    Click(LinkGroup_e::IPSpeaker, "Yard Speaker", ItemRole::Pixmap1Role);
    EXPECT_TRUE(logged("254", "Stopped voice talk on Yard Speaker"));
    EXPECT_FALSE(Row(LinkGroup_e::IPSpeaker, "Yard Speaker").data(ItemRole::ActiveMark1Role).isValid());
}

TEST_F(AlarmLinkCtrl, ClosingThePopUpStopsATalkWhoseRowARefreshDropped)
{
    panel.SetAlarmInfo(Intrusion());
    ChooseGroup(LinkGroup_e::IPSpeaker);
    // The second button starts a broadcast, which runs over the same talk stream as a talk.
    Click(LinkGroup_e::IPSpeaker, "Yard Speaker", ItemRole::Pixmap2Role);
    auto* pTalk = Facade()->GetTalkStream();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pTalk->GetTalkState() != AudioTalkLogical::TalkState_e::Idle; }, NoticeTimeoutMs));

    // Asking again rebuilds the rows, and the active mark goes with the old one. StopActiveTalk
    // therefore has to know the running talk without looking at a row.
    panel.SetAlarmInfo(Intrusion());
    panel.StopActiveTalk();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return pTalk->GetTalkState() == AudioTalkLogical::TalkState_e::Idle; }, NoticeTimeoutMs));
}

TEST_F(AlarmLinkCtrl, BroadcastNeedsItsRightAndLeavesOnvifSpeakersOut)
{
    panel.SetAlarmInfo(Intrusion());
    ChooseGroup(LinkGroup_e::IPSpeaker);
    QSignalSpy broadcast(&panel, &CAlarmLinkCtrlWidget::SignalIPSpeakerBroadcast);
    panel.findChild<QPushButton*>("btnBroadcastAll")->click();
    ASSERT_EQ(broadcast.size(), 1);
    // One signal carries all the speakers' ids as a list; the comparison also fixes their order.
    EXPECT_EQ(broadcast[0][0].toStringList(), QStringList({Sample::YardSpeaker, Sample::FaultySpeaker}));

    // The bar does nothing while another group is shown.
    ChooseGroup(LinkGroup_e::AlarmOutput);
    panel.findChild<QPushButton*>("btnBroadcastAll")->click();
    EXPECT_EQ(broadcast.size(), 1);
}

TEST_F(AlarmLinkCtrl, PlaysAChosenAudioFileAndStopsIt)
{
    panel.SetAlarmInfo(Intrusion());
    ChooseGroup(LinkGroup_e::IPSpeaker);

    // The audio file dialog runs its own event loop: a timer chooses from there.
    int iDialogs = 0;
    bool bCancel = false;
    QTimer chooser;
    chooser.setInterval(50);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* pDialog = qobject_cast<WindowModule::CAudioSettingDialog*>(QApplication::activeModalWidget());
        // The timer goes on between the dialogs, when no such window is modal.
        if (!pDialog)
            return;
        // Counts the ticks that found a dialog. This equals the number of dialogs because each is
        // closed on the tick that finds it.
        ++iDialogs;
        // The flag is captured by reference, so the test can turn the same timer to cancelling
        // later.
        if (bCancel)
            return pDialog->reject();
        pDialog->findChild<QLineEdit*>("playTimeEdit")->setText("2");
        pDialog->GetButton(WYGUI::WyCustomDialog::Ok)->click();
    });
    chooser.start();

    // A null value means that the site has nothing playing on that speaker.
    const auto playing = [this](const char* pszSpeaker) {
        return GetSite().Module<Site::CSpeakers>().Find("playing", pszSpeaker);
    };
    Click(LinkGroup_e::IPSpeaker, "Yard Speaker", ItemRole::Pixmap3Role);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !playing(Sample::YardSpeaker).isNull(); }, NoticeTimeoutMs));
    // The 2 typed into the dialog arrives at the speaker as the count.
    EXPECT_EQ(playing(Sample::YardSpeaker)["count"].asInt(), 2);
    EXPECT_EQ(iDialogs, 1);

    Click(LinkGroup_e::IPSpeaker, "Yard Speaker", ItemRole::Pixmap4Role);
    // No wait here: the site has stopped playing by the time the click returns.
    EXPECT_TRUE(playing(Sample::YardSpeaker).isNull());

    // Cancelling sends nothing.
    bCancel = true;
    Click(LinkGroup_e::IPSpeaker, "Yard Speaker", ItemRole::Pixmap3Role);
    ASSERT_TRUE(QTest::qWaitFor([&] { return iDialogs == 2; }, NoticeTimeoutMs));
    // Gives a play command sent by mistake time to arrive, so that null proves something.
    Settle();
    EXPECT_TRUE(playing(Sample::YardSpeaker).isNull());
}
