/*
 * Checks small facade helpers by what a caller can observe of them: menu entries, kept texts, ini
 * values, file names, the choice of alarm windows, the place of tool windows and state kept per
 * session. The tests build the object they examine or call static functions, and read results back
 * through its public methods. Some state outlives a test: the default locale stays changed, while
 * the configured memory limit is removed again. The two session tests at the end run on the
 * CFacadeTest fixture, since they need a logged-in session and the sample channels.
 */
#include "facade/AlarmFrame.h"
#include "facade/DigitalSeparatorConver.h"
#include "facade/ElidedLineEdit.h"
#include "facade/GlobalPlayInfo.h"
#include "facade/GlobalPtzInfo.h"
#include "facade/LocalIniFile.h"
#include "facade/ProcessMemoryMonitor.h"
#include "facade/QCommon.h"
#include "facade/ShowModelDlgs.h"
#include "facade/StorageFilePathUtil.h"
#include "facade/ToolWnd.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"

#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Vicore;

namespace {

// Gives the texts of the menu's actions in order. pChecked receives the text of the last checked
// action and is left as it was when none is checked, so callers clear it before they look for
// "nothing checked".
QStringList Layouts(const QMenu& menu, QString* pChecked = nullptr)
{
    QStringList texts;
    for (const QAction* pAction : menu.actions()) {
        texts << pAction->text();
        if (pChecked && pAction->isChecked())
            *pChecked = pAction->text();
    }
    return texts;
}

TEST(ShowModelDlgTest, FisheyeLayoutsFollowTheMountAndTheChoice)
{
    QFishEyeShowModelDlg dlg(nullptr);
    EXPECT_TRUE(Layouts(dlg).isEmpty()); // until the mount is known

    dlg.SetShowModel(int(Common::FISH_MOUNT_MODE::Ceiling));
    EXPECT_TRUE(Layouts(dlg).contains("Double Panorama"));
    dlg.SetShowModel(int(Common::FISH_MOUNT_MODE::Wall));
    EXPECT_FALSE(Layouts(dlg).contains("Double Panorama"));

    QString strChecked;
    dlg.SetItemCheckState(int(Common::FISH_SHOWMODES_BASE::FourViews), 0, true);
    Layouts(dlg, &strChecked);
    EXPECT_EQ(strChecked, "4 Views");
    dlg.SetShowSingleModel(true);
    EXPECT_FALSE(Layouts(dlg).contains("4 Views"));

    QSignalSpy chosen(&dlg, &QFishEyeShowModelDlg::sgnModelChanged);
    QSignalSpy hide(&dlg, &QFishEyeShowModelDlg::sgnFishEyeDlgHide);
    // One trigger has to send both signals once: the choice itself and the request to hide the
    // menu.
    dlg.actions().constFirst()->trigger();
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(hide.size(), 1);

    QSplitProcShowModelDlg modes(nullptr);
    modes.SetItemCheckState(int(VideoLogical::SplitMode_e::OnePlusThree), true);
    strChecked.clear();
    Layouts(modes, &strChecked);
    EXPECT_EQ(strChecked, "1+3");
    // The same entry is switched off again, which must leave the menu with no checked entry at
    // all.
    modes.SetItemCheckState(int(VideoLogical::SplitMode_e::OnePlusThree), false);
    strChecked.clear();
    Layouts(modes, &strChecked);
    EXPECT_TRUE(strChecked.isEmpty());
}

TEST(ElidedLineEditTest, ShortensOnlyWhatItShowsOfALongText)
{
    CElidedLineEdit edit;
    // The 45 characters of the long text can't fit into 80 pixels, so the field has to shorten
    // them, whereas "Gate" fits.
    edit.setFixedWidth(80);
    edit.show();
    const QString strLong = "A tag name that is much longer than the field";
    edit.setText(strLong);
    EXPECT_TRUE(edit.IsElided());
    EXPECT_EQ(edit.text(), strLong);
    EXPECT_EQ(edit.toolTip(), strLong);
    edit.grab(); // paints the shortened text
    edit.setText("Gate");
    EXPECT_FALSE(edit.IsElided());
}

TEST(LocalIniFileTest, KeepsCommentsAndEveryValueAsOneText)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("a.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The sample has a byte order mark before the first section, CRLF line ends, blanks around the
    // equals sign and a comma in a value. The comma must not split the value into a list.
    file.write("\xEF\xBB\xBF[Language]\r\n; note\r\nType = 简体中文,English\r\n\r\n[Other]\r\nType=2\r\n");
    file.close();
    const auto read = [&](const char* pszSection, const QString& strKey) {
        return CLocalIniFile::ReadValue(pszSection, strKey, "a.ini", folder.path());
    };

    // Section and key are written here in lower case, so the lookup must ignore case.
    EXPECT_EQ(read("language", "type").toString(), "简体中文,English");
    EXPECT_FALSE(read("Language", "missing").isValid());
    // Each text serves as key and as value, so both need escaping. Written raw, the fourth would
    // end its line and open a second [Other] section with Type=3.
    for (const QString strText : {"a=b;c", " padded ", "\"quoted\"", "x\n[Other]\nType=3", "[1$0]"}) {
        ASSERT_TRUE(CLocalIniFile::WriteValue("Language", strText, strText, "a.ini", folder.path()));
        EXPECT_EQ(read("Language", strText).toString(), strText);
    }
    ASSERT_TRUE(CLocalIniFile::RemoveValue("Language", "Type", "a.ini", folder.path()));
    EXPECT_FALSE(read("Language", "Type").isValid());
    // Still 2: neither the line breaks written above nor the removal of the same key in [Language]
    // reached this section.
    EXPECT_EQ(read("Other", "Type").toInt(), 2);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("; note"));
}

TEST(StoragePathTest, NamesAreCleanedShortenedAndNumbered)
{
    // These names consist of nothing but characters that are dropped or trimmed, so the in-place
    // cleaning leaves an empty string.
    for (QString strName : {"..", "./.", "<*>"}) {
        RMX::QCommon::ReplaceSpecialChar(strName);
        EXPECT_EQ(strName, "");
    }

    QTemporaryDir folder;
    // In UTF-8 this character takes 3 bytes, so the name has 600 bytes before its extension, while
    // common Linux file systems allow 255. The cut must fall between characters and keep ".jpg".
    const QString strPath = StorageFilePathUtil::GetClipFlilePath(folder.filePath(QString(200, u'门') + ".jpg"));
    EXPECT_TRUE(strPath.endsWith("门.jpg"));
    // Opening the file proves that the shortened name is acceptable to the file system, and leaves
    // an empty file behind so that the name is taken.
    ASSERT_TRUE(QFile(strPath).open(QIODevice::WriteOnly));
    const QString strFirst = StorageFilePathUtil::SameFilePathToReName(strPath);
    EXPECT_TRUE(strFirst.endsWith("门(1).jpg"));
    // No file named (1) exists. It counts as taken because it is passed in the list, so the next
    // number is 2.
    EXPECT_TRUE(StorageFilePathUtil::SameFilePathToReName(strPath, {strFirst}).endsWith("门(2).jpg"));
}

TEST(DigitalSeparatorTest, GroupsNumbersAndLeavesOtherTexts)
{
    // The grouping character depends on the locale, so it is fixed before the converter is made.
    QLocale::setDefault(QLocale::c());
    const CDigitalSeparatorConver converter;
    EXPECT_EQ(converter.ConvertStringToDigitalSeparateString("-1234567.50"), "-1,234,567.50");
    EXPECT_EQ(converter.ConvertStringToDigitalSeparateString("12345 m"), "12345 m");
}

TEST(MemoryMonitorTest, HonoursTheConfiguredLimit)
{
    // A running Qt process uses more than a limit of 1. A new monitor is made for each check, so
    // the second one can't keep the limit that was just removed.
    CLocalIniFile::WriteValue("Memory", "limitMb", 1);
    EXPECT_TRUE(CProcessMemoryMonitor().IsMemoryExceedLimit());
    CLocalIniFile::RemoveValue("Memory", "limitMb");
    EXPECT_FALSE(CProcessMemoryMonitor().IsMemoryExceedLimit());
}

TEST(AlarmFrameTest, FreeWindowsComeFirstAndThenTheOldestVideo)
{
    CAlarmFrame frames;
    const auto order = [&frames](std::size_t count) {
        CAlarmFrame::LinkVideoInfo_t info;
        frames.GetAlarmLinkVideoOrder(std::vector<CAlarmFrame::LinkVideo_t>(count), info);
        return std::pair(info.iMonitorNumber, info.mapVideos.keys());
    };
    // With no window registered, the videos are numbered from 0 on monitor 1.
    EXPECT_EQ(order(2), std::pair(1, QList<int>{0, 1}));

    for (const int iWndIndex : {3, 5, 7})
        frames.AddAlarmFrame(1, iWndIndex);
    // Windows were added for monitor index 1, which is reported as number 2.
    EXPECT_EQ(order(2), std::pair(2, QList<int>{3, 5}));
    // Window 7 is still free and goes first; the second video then takes 3, which has held its
    // video longest.
    EXPECT_EQ(order(2), std::pair(2, QList<int>{3, 7}));
    frames.SetCloseLinkVideo(1, 7);
    EXPECT_EQ(order(1), std::pair(2, QList<int>{7}));
    // Nine videos can't get more than the three windows there are.
    EXPECT_EQ(order(9), std::pair(2, QList<int>{3, 5, 7}));

    // Three windows exist already, so counting from 3 fills the total up to the maximum across
    // both monitors. The next one is refused for the count, as index 0 is not in use.
    for (int i = 3; i < CAlarmFrame::MaxAlarmFrames; ++i)
        EXPECT_EQ(frames.AddAlarmFrame(0, i), 0);
    EXPECT_EQ(frames.AddAlarmFrame(0, 0), CAlarmFrame::TooManyFrames);
}

TEST(ToolWndTest, AToolFollowsItsOwnerAndHidesWithIt)
{
    QWidget window;
    window.resize(400, 300);
    // The page lies between window and owner, so moving it leaves the owner's own position
    // unchanged. The registry has to notice moves and hiding of ancestors too.
    QWidget page(&window);
    QWidget owner(&page);
    QWidget tool(nullptr, Qt::ToolTip);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CToolWnd registry;
    registry.AddToolWnd(&tool, &owner, {5, -7});
    tool.show();

    page.move(40, 30);
    EXPECT_EQ(tool.pos(), owner.mapToGlobal({5, -7}));
    window.move(500, 400);
    // The window system may move the window later, so this waits. Without the check of x, the tool
    // would already satisfy the comparison at the old place.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tool.x() > 500 && tool.pos() == owner.mapToGlobal({5, -7}); }));

    page.hide();
    EXPECT_FALSE(tool.isVisible());
    page.show();
    EXPECT_TRUE(tool.isVisible());

    tool.hide();
    page.hide();
    page.show();
    EXPECT_FALSE(tool.isVisible()) << "it was hidden before its owner";
}

// A window manager raises a window that is clicked, or a modal one over a window that comes up, also above its
// own tool windows.
TEST(ToolWndTest, AToolStaysAboveItsOwnersWindowWhenTheWindowIsClicked)
{
    if (QStandardPaths::findExecutable("xdotool").isEmpty() || QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs xdotool on an X display";
    QWidget parent;
    parent.setGeometry(100, 100, 600, 500);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QDialog dialog(&parent);
    dialog.setGeometry(200, 200, 400, 300);
    dialog.setStyleSheet("background-color: rgb(0, 0, 255);");
    QWidget owner(&dialog);
    owner.setGeometry(20, 20, 200, 200);
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWidget tool(&owner, Qt::Tool | Qt::FramelessWindowHint);
    tool.setAttribute(Qt::WA_ShowWithoutActivating);
    tool.setStyleSheet("background-color: rgb(255, 0, 0);");
    tool.setFixedSize(60, 30);
    CToolWnd registry;
    registry.AddToolWnd(&tool, &owner, {10, 10});
    tool.move(owner.mapToGlobal({10, 10}));
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    // Stacking is read from the screen itself: the pixel at the tool's centre is red while the
    // tool is on top and blue when the dialog covers it.
    const auto toolShows = [&] {
        const QPoint centre = tool.mapToGlobal(tool.rect().center());
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage();
        return screen.pixelColor(0, 0) == QColor(255, 0, 0);
    };
    ASSERT_TRUE(QTest::qWaitFor(toolShows));

    // The owner ends at 220 in both directions, so this point hits the dialog itself and neither
    // owner nor tool.
    const QPoint away = dialog.mapToGlobal({300, 250});
    QProcess::execute("xdotool", {"mousemove", QString::number(away.x()), QString::number(away.y()), "click", "1"});
    // The pause lets the window manager restack first; otherwise the wait below could succeed on
    // the picture from before the click.
    QTest::qWait(300);
    EXPECT_TRUE(QTest::qWaitFor(toolShows, 2000)) << "the tool went under its window when it was clicked";

    // The manager puts the modal dialog back above a window that comes up.
    QWidget other(&parent, Qt::Window);
    // This window starts at 450, while the tool spans about 230 to 290 across, so it can't cover
    // the tool itself. If red disappears, the raised dialog did it.
    other.setGeometry(450, 450, 200, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QTest::qWait(300);
    EXPECT_TRUE(QTest::qWaitFor(toolShows, 2000)) << "the tool went under its window when another came up";
}

using SessionStateTest = CFacadeTest;

// Session -1 stands for the current session and must share its entries with the real id. The count
// goes 1, 2, 1 and the preview still runs; with separate keys the real id would be back at 0.
TEST_F(SessionStateTest, TheCurrentSessionIsOneKeyHoweverItIsNamed)
{
    const int iSessionId = UserManager()->GetSessionId();
    CGlobalPlayInfo play;
    play.IncreasePreviewCount(Sample::Lobby, -1);
    play.IncreasePreviewCount(Sample::Lobby, iSessionId);
    play.DecreasePreviewCount(Sample::Lobby, iSessionId);
    EXPECT_TRUE(play.IsRunningPreview(Sample::Lobby, iSessionId));
    EXPECT_FALSE(play.IsRunningPreview(Sample::Lobby, iSessionId + 1));

    CGlobalPtzInfo ptz;
    CAMERAPTZ_INFO info;
    info.bCruiseRunning = true;
    ptz.UpdatePtzInfo(-1, Sample::YardPtz, info);
    ptz.DeleteRunningCruiseInfo(iSessionId, Sample::YardPtz);
    // The local info still says that the cruise runs, so a false afterwards comes from the stored
    // entry.
    ASSERT_TRUE(ptz.GetPtzInfo(-1, Sample::YardPtz, info));
    EXPECT_FALSE(info.bCruiseRunning);
}

TEST_F(SessionStateTest, TimesFollowTheClockOfTheDevice)
{
    const CTimeConvert& convert = CTimeConvert::GetInstance();
    const qint64 llSummerNoon = QDateTime({2024, 7, 1}, {12, 0}, Qt::UTC).toSecsSinceEpoch();
    // Noon UTC reads 13:00 on this device, whose clock is one hour ahead on that date.
    EXPECT_EQ(convert.GetFormatDeviceTime(llSummerNoon, Sample::CascadedCamera, {}, -1), "2024-07-01 13:00:00");

    // A timeline value is shifted so that formatting it as local time shows the device's clock.
    // The shift must be undone exactly on the way back, and is zero for the Lobby camera.
    const qint64 llOnTimeline = convert.UtcTimeToTimeline(llSummerNoon, Sample::CascadedCamera);
    EXPECT_EQ(convert.GetFormatLocalTime(llOnTimeline), "2024-07-01 13:00:00");
    EXPECT_EQ(convert.TimelineToUtcTime(llOnTimeline, Sample::CascadedCamera), llSummerNoon);
    EXPECT_EQ(convert.UtcTimeToTimeline(llSummerNoon, Sample::Lobby), llSummerNoon);
}

} // namespace
