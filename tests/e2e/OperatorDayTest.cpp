#include "driver/ClientDriver.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <set>

namespace {

constexpr auto LoginDialog = "Corvane::CLoginUI";
constexpr auto MainWindow = "Corvane::CMainContainer";
constexpr auto LiveCell = "WindowModule::CVideoWindow";
constexpr auto PlaybackCell = "WindowModule::CPlaybackWnd";
constexpr auto AlarmPopup = "Corvane::QAlarmLinkVideoContent";
constexpr auto CallDialog = "WebBusinessModule::CVTCallDialog";
constexpr auto Map = "WindowModule::CEmapWnd";
constexpr auto LockScreen = "CLockDlg";
constexpr auto TargetSearch = "MonitorUI::CFyndraSearch";
/// Longer than the delay after which the streams of windows out of sight stop.
constexpr int LongerThanStopDelayMs = 8000;
const QStringList Cameras = {"Lobby Camera", "Corridor Camera", "Main Gate Camera", "Yard PTZ Camera"};
const QStringList Answers = {"Biscuit", "Lisbon", "Pancakes"};

/// The share of two pictures of one size that differs more than video coding would make it, from a sample of
/// their pixels. The edges are left out, where the time and the channel's name are written over the video.
double ChangedShare(const QImage& before, const QImage& after)
{
    constexpr int Step = 4;
    constexpr int Tolerance = 48;
    if (before.isNull() || before.size() != after.size())
        return 1.0;
    const QRect inner =
        before.rect().adjusted(before.width() / 10, before.height() / 8, -before.width() / 10, -before.height() / 8);
    int iSamples = 0;
    int iChanged = 0;
    for (int y = inner.top(); y < inner.bottom(); y += Step) {
        for (int x = inner.left(); x < inner.right(); x += Step) {
            const QColor a = before.pixelColor(x, y);
            const QColor b = after.pixelColor(x, y);
            const int iDifference =
                std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
            iChanged += iDifference > Tolerance;
            ++iSamples;
        }
    }
    return iSamples ? double(iChanged) / iSamples : 0.0;
}

/// A camera's picture has many colours; an empty cell or its waiting animation has a few.
bool IsPicture(const QImage& cell)
{
    constexpr int Step = 8;
    std::set<QRgb> colours;
    for (int y = 0; y < cell.height(); y += Step) {
        for (int x = 0; x < cell.width(); x += Step)
            colours.insert(cell.pixel(x, y) & 0xe0e0e0);
    }
    return colours.size() >= 16;
}

/// What ffprobe can decode of a video file.
int DecodableFrames(const QString& strPath)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-select_streams", "v", "-count_frames", "-show_entries",
                            "stream=nb_read_frames", "-of", "default=nw=1:nk=1", strPath});
    probe.waitForFinished(30000);
    return probe.exitCode() == 0 ? probe.readAllStandardOutput().trimmed().toInt() : 0;
}

QStringList FilesIn(const QString& strFolder)
{
    return QDir(strFolder).entryList(QDir::Files, QDir::Name);
}

} // namespace

/// One operator's day, from the first start to the exit, with the real mouse and keyboard. Each step checks what
/// the operator would see or find, not only that a button was there.
class OperatorDay : public testing::Test
{
protected:
    /// The cells of a class in the grid, in reading order.
    std::vector<QRect> Cells(const QString& strClass) const
    {
        std::vector<QRect> cells;
        for (const ShownWidget_t& widget : client.Widgets()) {
            if (widget.strClass == strClass)
                cells.push_back(widget.screenRect);
        }
        std::sort(cells.begin(), cells.end(), [](const QRect& a, const QRect& b) {
            return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
        });
        return cells;
    }

    QImage Screen() const
    {
        const QString strPath = m_scratch.filePath("screen.png");
        client.Screenshot(strPath);
        return QImage(strPath);
    }

    static void MoveTo(const QPoint& point)
    {
        CClientDriver::Xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
    }

    /// The first cells show pictures that change from one second to the next.
    CClientDriver::Result CellsMove(const QString& strClass, size_t iCount) const
    {
        std::set<size_t> moving;
        QImage previous;
        const auto allMoved = [&] {
            const std::vector<QRect> cells = Cells(strClass);
            const QImage screen = Screen();
            if (cells.size() < iCount)
                return false;
            for (size_t iCell = 0; iCell < iCount && !previous.isNull(); ++iCell) {
                const QImage before = previous.copy(cells[iCell]);
                const QImage after = screen.copy(cells[iCell]);
                if (IsPicture(before) && IsPicture(after) && ChangedShare(before, after) > 0.001)
                    moving.insert(iCell);
            }
            previous = screen;
            QTest::qWait(1000);
            return moving.size() == iCount;
        };
        return client.WaitUntil(allMoved, QString::number(iCount) + " cells with moving pictures");
    }

    /// The play time of the focused playback cell, as the date and time dialog offers it.
    QDateTime PlayTime() const
    {
        EXPECT_TRUE(client.Click("btnCalendar"));
        EXPECT_TRUE(client.WaitFor("calendarTime"));
        const QDate date = QDate::fromString(client.Find("btnCalendar").value_or(ShownWidget_t()).strText, Qt::ISODate);
        const QTime time = QTime::fromString(client.Find("calendarTime").value_or(ShownWidget_t()).strText, "HH:mm:ss");
        return QDateTime(date, time);
    }

    void FirstLogin()
    {
        client.Start();
        ASSERT_TRUE(client.WaitFor(LoginDialog));
        // The first start made the sample site, on the first free port from the usual one.
        const QString strSites = client.SiteCommand({"sites"});
        const QString strPort = QRegularExpression(R"((\d+)\s*$)").match(strSites).captured(1);
        ASSERT_FALSE(strPort.isEmpty()) << strSites.toStdString();
        ASSERT_TRUE(client.SiteCommand({"users"}).contains("system\tno password"));

        // Leaving the address of a server that nobody has set up yet leads to its set-up: the administrator has no
        // password yet, and chooses one with the questions that can reset it.
        ASSERT_TRUE(client.Enter("cbxServerIP", "127.0.0.1"));
        ASSERT_TRUE(client.Enter("leServerPort", strPort));
        client.Press("Tab");
        ASSERT_TRUE(client.WaitFor("Please set the password for the system administrator first."));
        ASSERT_TRUE(client.Enter("EditPwd", CClientDriver::Password));
        ASSERT_TRUE(client.Enter("EditConfirm", CClientDriver::Password));
        ASSERT_TRUE(client.Click("m_pBtnNext"));
        for (int iAnswer = 0; iAnswer < Answers.size(); ++iAnswer)
            ASSERT_TRUE(client.Enter(QStringLiteral("EditAnswer%1").arg(iAnswer + 1), Answers[iAnswer]));
        ASSERT_TRUE(client.Click("m_pBtnNext"));
        ASSERT_TRUE(client.Enter("editEmail", "operator@example.com"));
        ASSERT_TRUE(client.Click("m_pBtnOk"));
        ASSERT_TRUE(client.WaitForLog("Success to init group data"));
        EXPECT_TRUE(client.SiteCommand({"users"}).contains("system\tactive"));
    }

    /// Moves the pointer over the picture of a quick target search until a target offers its search button.
    CClientDriver::Result HoverOverATarget() const
    {
        constexpr int Steps = 8;
        const QRect picture = client.Find(TargetSearch).value_or(ShownWidget_t()).screenRect;
        const auto offered = [&] {
            for (int iRow = 1; iRow < Steps; ++iRow) {
                for (int iColumn = 1; iColumn < Steps; ++iColumn) {
                    MoveTo(picture.topLeft()
                           + QPoint(picture.width() * iColumn / Steps, picture.height() * iRow / Steps));
                    QTest::qWait(100);
                    if (client.Find("btnSearch"))
                        return true;
                }
            }
            return false;
        };
        return client.WaitUntil(offered, "a target to search");
    }

    CClientDriver client;
    QTemporaryDir m_scratch;
};

TEST_F(OperatorDay, FromTheFirstLoginToTheExit)
{
    ASSERT_NO_FATAL_FAILURE(FirstLogin());

    // Four cameras in the monitor centre
    ASSERT_TRUE(client.Click("Monitoring Center"));
    ASSERT_TRUE(client.WaitFor("liveView"));
    for (int iCamera = 0; iCamera < Cameras.size(); ++iCamera) {
        ASSERT_TRUE(client.Click(Cameras[iCamera], 1, 2));
        const auto opened = [&] { return Cells(LiveCell).size() == size_t(iCamera + 1); };
        ASSERT_TRUE(client.WaitUntil(opened, Cameras[iCamera] + " in a cell"));
    }
    ASSERT_TRUE(CellsMove(LiveCell, Cameras.size()));
    const std::vector<QRect> cells = Cells(LiveCell);

    // A preset turns the dome: nearly all of its picture changes at once.
    const QRect dome = cells[3];
    ASSERT_TRUE(client.ClickInCell(dome, "BTN_PTZ_CONTROL_NAME"));
    ASSERT_TRUE(client.Click("BTN_PTZ_PRESET"));
    ASSERT_TRUE(client.WaitFor("QPrePointTableDlg"));
    const QImage beforePreset = Screen().copy(dome);
    const ShownWidget_t preset = client.Find("East Side").value_or(ShownWidget_t());
    ASSERT_EQ(preset.strClass, "QModelIndex");
    // The row offers its buttons under the mouse; the first of the three goes to the preset.
    MoveTo(preset.screenRect.center());
    const QPoint goTo(preset.screenRect.right() - 63, preset.screenRect.center().y());
    client.Xdotool({"sleep", "0.3", "mousemove", QString::number(goTo.x()), QString::number(goTo.y()), "click", "1"});
    EXPECT_TRUE(
        client.WaitUntil([&] { return ChangedShare(beforePreset, Screen().copy(dome)) > 0.4; }, "the dome to turn"));
    client.Press("Escape");

    // A snapshot of the first camera
    const QString strPictures = client.DataPath("Picture");
    ASSERT_TRUE(client.ClickInCell(cells[0], "BTN_PIC"));
    const auto pictureSaved = [&] {
        const QStringList pictures = FilesIn(strPictures);
        return pictures.size() == 1 && !QImage(QDir(strPictures).filePath(pictures[0])).isNull();
    };
    ASSERT_TRUE(client.WaitUntil(pictureSaved, "a picture in " + strPictures));
    ASSERT_TRUE(client.WaitFor("Snapshot captured."));

    // A local recording of the third camera, of a few seconds
    const QString strRecordings = client.DataPath("Record");
    ASSERT_TRUE(client.ClickInCell(cells[2], "BTN_RECORD"));
    ASSERT_TRUE(client.WaitUntil([&] { return FilesIn(strRecordings).size() == 1; }, "a recording to begin"));
    QTest::qWait(3000);
    ASSERT_TRUE(client.ClickInCell(cells[2], "BTN_RECORD"));
    const QString strRecording = QDir(strRecordings).filePath(FilesIn(strRecordings).value(0));
    const auto finished = [&] {
        const qint64 iSize = QFileInfo(strRecording).size();
        QTest::qWait(500);
        return iSize > 0 && iSize == QFileInfo(strRecording).size();
    };
    ASSERT_TRUE(client.WaitUntil(finished, "the recording to end"));
    EXPECT_GE(DecodableFrames(strRecording), 25) << strRecording.toStdString();

    // Yesterday's recordings of the second camera: they play, and a seek moves the play time to the chosen one. Half
    // past eight UTC lies in an hour that the sample site has recorded whole, in any time zone.
    const QDateTime sought = QDateTime(QDate::currentDate().addDays(-1), QTime(8, 30), Qt::UTC).toLocalTime();
    ASSERT_TRUE(client.Click("Playback"));
    ASSERT_TRUE(client.Enter("edtQueryBegin", sought.date().toString(Qt::ISODate) + " 00:00:00"));
    ASSERT_TRUE(client.Click(Cameras[1], 1, 2));
    ASSERT_TRUE(client.Click("playStatusBtn"));
    ASSERT_TRUE(client.WaitUntilGone("playStatusBtn"));
    ASSERT_TRUE(CellsMove(PlaybackCell, 1));
    // Faster, then slower than recorded: the seek below plays from the chosen time whatever the speed.
    for (const auto strButton : {"btnSpeedInc", "btnSpeedDec", "btnSpeedDec"}) {
        ASSERT_TRUE(client.Click(strButton));
        QTest::qWait(1000);
    }
    const QDateTime before = PlayTime();
    EXPECT_LT(before, sought);
    // A double click selects the hours; the time edit moves on to the minutes and seconds as they are typed.
    const QRect timeField = client.Find("calendarTime").value_or(ShownWidget_t()).screenRect;
    client.Xdotool({"mousemove", QString::number(timeField.left() + 12), QString::number(timeField.center().y()),
                    "click", "--repeat", "2", "1", "type", sought.time().toString("HHmmss")});
    ASSERT_TRUE(client.Click("btnCalendarOk"));
    ASSERT_TRUE(client.WaitUntilGone("calendarTime"));
    QTest::qWait(1000);
    const QDateTime after = PlayTime();
    EXPECT_GE(after, sought) << after.toString(Qt::ISODate).toStdString();
    EXPECT_LE(after, sought.addSecs(30)) << after.toString(Qt::ISODate).toStdString();
    client.Press("Escape");

    // An alarm pops up with its linked video.
    client.SiteCommand({"alarm", "intrusion"});
    ASSERT_TRUE(client.WaitFor(AlarmPopup));
    ASSERT_TRUE(client.WaitFor("A person crossed the fence line."));
    // The monitor centre shows playback, so the only live cells are the pop-up's.
    ASSERT_TRUE(CellsMove(LiveCell, 1));
    ASSERT_TRUE(client.CloseWindowOf(AlarmPopup));
    ASSERT_TRUE(client.WaitUntilGone(AlarmPopup));

    // A door station calls; the operator answers, sees the visitor and opens the door.
    client.SiteCommand({"call", "1#2#101"});
    ASSERT_TRUE(client.WaitFor("Tower Door Station (1#2#101) is calling you"));
    ASSERT_TRUE(client.Click("btnAcceptInvite"));
    ASSERT_TRUE(client.WaitFor("CTalkTimeCover"));
    ASSERT_TRUE(CellsMove(LiveCell, 1));
    ASSERT_TRUE(client.Click("btnOpenDoor"));
    ASSERT_TRUE(client.Click("openDoor1"));
    ASSERT_TRUE(client.WaitForLog("(Tower Door) opened by system"));
    ASSERT_TRUE(client.Click("btnBye"));
    ASSERT_TRUE(client.WaitUntilGone(CallDialog));

    // The map of the first camera's place
    ASSERT_TRUE(client.Click("Live View"));
    ASSERT_TRUE(client.ClickInCell(Cells(LiveCell).at(0), "BTN_MAPLOCATION"));
    ASSERT_TRUE(client.WaitFor(Map));
    EXPECT_TRUE(client.WaitForLog("The map page is ready"));

    // Lock and unlock with the password chosen at the first login
    ASSERT_TRUE(client.Click("m_btnLock"));
    ASSERT_TRUE(client.WaitFor(LockScreen));
    ASSERT_TRUE(client.Click("lbLockImage"));
    ASSERT_TRUE(client.Enter("edtPassword", CClientDriver::Password));
    client.Press("Return");
    ASSERT_TRUE(client.WaitUntilGone(LockScreen));

    // The end of the day
    ASSERT_TRUE(client.CloseWindowOf(MainWindow));
    ASSERT_TRUE(client.WaitFor("Are you sure you want to exit the system now?"));
    ASSERT_TRUE(client.Click("MsgBtnOk"));
    EXPECT_EQ(client.WaitForExit(), 0);
}

// A quick target search enlarges the searched window, and its search takes the operator to the search centre, so the
// other windows are out of sight twice over; each time their streams stop. Back in the monitor centre, and out of the
// search, every window plays again.
TEST_F(OperatorDay, EveryLiveCellPlaysOnAfterAQuickTargetSearch)
{
    ASSERT_TRUE(client.StartLoggedIn());
    ASSERT_TRUE(client.Click("Monitoring Center"));
    ASSERT_TRUE(client.WaitFor("liveView"));
    const QStringList cameras = {Cameras[0], Cameras[2], Cameras[3]};
    for (int iCamera = 0; iCamera < cameras.size(); ++iCamera) {
        ASSERT_TRUE(client.Click(cameras[iCamera], 1, 2));
        const auto opened = [&] { return Cells(LiveCell).size() == size_t(iCamera + 1); };
        ASSERT_TRUE(client.WaitUntil(opened, cameras[iCamera] + " in a cell"));
    }
    ASSERT_TRUE(CellsMove(LiveCell, cameras.size()));

    const QPoint first = Cells(LiveCell).at(0).center();
    client.Xdotool({"mousemove", QString::number(first.x()), QString::number(first.y()), "click", "1"});
    ASSERT_TRUE(client.Click("BTN_FYNDRA"));
    ASSERT_TRUE(client.WaitFor(TargetSearch));
    ASSERT_TRUE(HoverOverATarget());
    ASSERT_TRUE(client.Click("btnSearch"));
    ASSERT_TRUE(client.WaitUntilGone(TargetSearch));
    QTest::qWait(LongerThanStopDelayMs);

    ASSERT_TRUE(client.Click("Monitoring Center"));
    ASSERT_TRUE(client.WaitFor(TargetSearch));
    QTest::qWait(LongerThanStopDelayMs);
    ASSERT_TRUE(client.Click("BTN_EXITFYNDRA"));
    ASSERT_TRUE(client.WaitUntilGone(TargetSearch));
    EXPECT_TRUE(CellsMove(LiveCell, cameras.size()));
}
