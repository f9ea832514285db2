/*
 * Runs the client as a child process and works it from outside, like a user. Widgets asks the
 * probe plugin inside the client, over a local socket, what is on the screen; Find picks one
 * widget from the answer, and WaitUntil repeats such questions until they hold, time runs out or
 * the client ends. Click and its like wait for their target that way and then hand its screen
 * position to xdotool. The destructor checks the output and the log, keeps evidence of a failure
 * and ends the client.
 */
#include "driver/ClientDriver.h"

#include "base/File.h"
#include "base/GlobalDataCenter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSharedMemory>
#include <QTest>

#include <csignal>

namespace {

constexpr auto Host = "corvane";
constexpr int PollMs = 50;
// Limits the connecting and each silence while reading. It is far below Patience, so that a busy
// client is asked again.
constexpr int ProbeTimeoutMs = 3000;

// The window id arrives as a number, which toString alone would turn into an empty text, hence the
// way through a variant.
ShownWidget_t ToWidget(const QJsonObject& json)
{
    const QJsonArray rect = json["rect"].toArray();
    return {json["class"].toString(), json["name"].toString(),
            json["text"].toString(),  json["toolTip"].toString(),
            json["enabled"].toBool(), json["window"].toVariant().toString(),
            json["active"].toBool(),  QRect(rect[0].toInt(), rect[1].toInt(), rect[2].toInt(), rect[3].toInt())};
}

QStringList MoveTo(const QPoint& point)
{
    return {"mousemove", QString::number(point.x()), QString::number(point.y())};
}

} // namespace

// m_scratch is declared before m_strDataDir and so exists when its path is taken here. Only the
// scratch folder goes away with the driver; a data folder given by the caller stays.
CClientDriver::CClientDriver(const QString& strDataDir)
    : m_strDataDir(strDataDir.isEmpty() ? m_scratch.filePath("data") : strDataDir),
      m_strAppDir(QCoreApplication::applicationDirPath())
{
    SetEnvironment("CORVANE_DATA_DIR", m_strDataDir);
    SetEnvironment("QT_PLUGIN_PATH", QDir(m_strAppDir).filePath("../test-plugins"));
    // What follows the colon reaches the probe's create as the path to listen on; Widgets connects
    // to the same path.
    SetEnvironment("QT_QPA_GENERIC_PLUGINS", "WidgetProbe:" + m_scratch.filePath("probe"));
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(m_scratch.filePath("output"), QIODevice::Append);
}

CClientDriver::~CClientDriver()
{
    // The order counts: the checks come before HasFailure so that their own failures keep evidence
    // too, and the client is killed only afterwards, as a screenshot needs it on the screen.
    const QStringList gapsInSkin = Log().split('\n').filter(QRegularExpression("Skin (file|colour) is missing"));
    EXPECT_TRUE(gapsInSkin.isEmpty()) << gapsInSkin.join('\n').toStdString();
    // Qt's own warnings of a widget that lost its layout or of a cursor made from no picture.
    const QString strOutput =
        QString::fromStdString(Common::ReadFile(m_scratch.filePath("output").toStdString()).value_or(""));
    const QStringList qtFaults =
        strOutput.split('\n').filter(QRegularExpression("QLayout: Attempting to add|QCursor: Cannot create"));
    EXPECT_TRUE(qtFaults.isEmpty()) << qtFaults.join('\n').toStdString();
    if (testing::Test::HasFailure())
        KeepEvidence();
    m_process.kill();
    m_process.waitForFinished();
    // A killed client leaves its single-instance memory behind, and the machine holds only so many: the last one to
    // let go of it removes it.
    QSharedMemory guard(QString::fromStdString(Common::CGlobalDataCenter::InstanceKey(
        QDir::cleanPath(QDir(m_strDataDir).absolutePath()).toStdString())));
    // Attaching fails when no such memory is left. If another client on the same folder still
    // holds it, detaching gives up only this process's hold.
    if (guard.attach())
        guard.detach();
}

void CClientDriver::KeepEvidence() const
{
    const QString strTest = testing::UnitTest::GetInstance()->current_test_info()->name();
    const QString strPath = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../e2e-failures/" + strTest);
    Common::WriteFileAtomically(strPath.toStdString() + ".log",
                                Common::ReadFile(m_scratch.filePath("output").toStdString()).value_or(""));
    if (IsRunning())
        Screenshot(strPath + ".png");
    std::cerr << "See " << strPath.toStdString() << ".log and .png\n";
}

QString CClientDriver::DataPath(const QString& strRelative) const
{
    return QDir(m_strDataDir).filePath(strRelative);
}

void CClientDriver::WriteDataFile(const QString& strRelative, const QByteArray& contents) const
{
    ASSERT_TRUE(Common::WriteFileAtomically(DataPath(strRelative).toStdString(), contents.toStdString()));
}

QByteArray CClientDriver::ReadDataFile(const QString& strRelative) const
{
    return QByteArray::fromStdString(Common::ReadFile(DataPath(strRelative).toStdString()).value_or(""));
}

void CClientDriver::SetEnvironment(const QString& strName, const QString& strValue)
{
    m_environment.insert(strName, strValue);
}

void CClientDriver::RemoveFromApplicationFolder(const QString& strFile)
{
    const QDir copy(m_scratch.filePath("app"));
    if (!copy.exists()) {
        copy.mkpath(".");
        // The host finds its folder through its own path, so it alone cannot be a link.
        QFile::copy(QDir(m_strAppDir).filePath(Host), copy.filePath(Host));
        // The host turns up here again, but a link does not replace a file that exists, so the
        // copy stays.
        for (const QFileInfo& entry : QDir(m_strAppDir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            QFile::link(entry.filePath(), copy.filePath(entry.fileName()));
        // From now on Start and SiteCommand run from the copy. This comes last, because the loop
        // still reads the original folder.
        m_strAppDir = copy.path();
    }
    ASSERT_TRUE(QFile::remove(copy.filePath(strFile))) << strFile.toStdString();
}

void CClientDriver::Start(const QStringList& arguments)
{
    m_process.setProcessEnvironment(m_environment);
    m_process.start(QDir(m_strAppDir).filePath(Host), arguments);
    ASSERT_TRUE(m_process.waitForStarted()) << m_process.errorString().toStdString();
}

void CClientDriver::SendSignal(int iSignal) const
{
    // Without a process the id is 0, and kill would send the signal to the test's own process
    // group.
    ASSERT_TRUE(IsRunning());
    kill(m_process.processId(), iSignal);
}

bool CClientDriver::IsRunning() const
{
    return m_process.state() == QProcess::Running;
}

std::optional<int> CClientDriver::WaitForExit()
{
    m_process.waitForFinished(std::chrono::milliseconds(Patience).count());
    if (IsRunning() || m_process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return m_process.exitCode();
}

void CClientDriver::CreateSite()
{
    // The answer is the site's name, address and port.
    const QStringList site = SiteCommand({"create", "--port", "0"}).simplified().split(QRegularExpression("[ :]"));
    // An answer such as "Sample host:7000" splits into three parts; a name with spaces gives more,
    // so the port is taken from the end.
    ASSERT_GE(site.size(), 3);
    m_strSitePort = site.last();
    SiteCommand({"password", Administrator}, Password);
}

CClientDriver::Result CClientDriver::StartLoggedIn(const QString& strUser)
{
    constexpr auto Loaded = "Success to init group data";
    // The log covers earlier runs too: after one earlier login, this waits for the second line.
    // Counting comes before the start, so that a quick login is not taken for an old one.
    const int iEarlierLogins = Log().count(Loaded);
    StartLogin(strUser);
    return WaitForLog(Loaded, iEarlierLogins + 1);
}

CClientDriver::Result CClientDriver::LogInThroughDialog() const
{
    const std::pair<const char*, QString> fields[] = {{"cbxServerIP", "127.0.0.1"},
                                                      {"leServerPort", m_strSitePort},
                                                      {"leUserName", Administrator},
                                                      {"leUserPwd", Password}};
    // Entering a field clicks it and so leaves the one before, which may bring up the wait dialog
    // that Click deals with. Success means that the button was clicked, not that the login was
    // accepted.
    for (const auto& [field, strText] : fields) {
        if (const Result result = Enter(field, strText); !result)
            return result;
    }
    return Click("btnLogin");
}

void CClientDriver::StartLogin(const QString& strUser, const QStringList& arguments)
{
    if (m_strSitePort.isEmpty())
        CreateSite();
    if (strUser != Administrator)
        SiteCommand({"password", strUser}, Password);
    Start(QStringList{"-i", "127.0.0.1", "-p", m_strSitePort, "-u", strUser, "-w", Password} + arguments);
}

QString CClientDriver::SiteCommand(const QStringList& arguments, const QByteArray& input) const
{
    QProcess tool;
    tool.setProcessEnvironment(m_environment);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QDir(m_strAppDir).filePath("corvane-site"), arguments);
    tool.write(input + '\n');
    tool.closeWriteChannel();
    const bool bSucceeded = tool.waitForFinished() && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    const QString strOutput = tool.readAll();
    EXPECT_TRUE(bSucceeded) << arguments.join(' ').toStdString() << ": " << strOutput.toStdString();
    return strOutput;
}

QString CClientDriver::Log() const
{
    QString strLog;
    // Names that begin with a digit leave out the "sdk_" files. Time order alone puts the newest
    // first; reversed, the runs follow each other as they happened.
    for (const QString& strName : QDir(DataPath("log")).entryList({"[0-9]*"}, QDir::Files, QDir::Time | QDir::Reversed))
        strLog += ReadDataFile("log/" + strName);
    return strLog;
}

CClientDriver::Result CClientDriver::WaitForLog(const QString& strText, int iTimes) const
{
    return WaitUntil([&] { return Log().count(strText) >= iTimes; }, "the log line " + strText);
}

std::vector<ShownWidget_t> CClientDriver::Widgets() const
{
    QLocalSocket socket;
    socket.connectToServer(m_scratch.filePath("probe"));
    if (!socket.waitForConnected(ProbeTimeoutMs))
        return {};
    QByteArray answer;
    // The answer carries no length: the probe closes the connection after writing, which ends this
    // loop. Bytes that came with the closing are read below.
    while (socket.waitForReadyRead(ProbeTimeoutMs))
        answer += socket.readAll();

    std::vector<ShownWidget_t> widgets;
    for (const QJsonValue json : QJsonDocument::fromJson(answer + socket.readAll()).array())
        widgets.push_back(ToWidget(json.toObject()));
    return widgets;
}

std::optional<ShownWidget_t> CClientDriver::Find(const QString& strTarget) const
{
    const std::vector<ShownWidget_t> widgets = Widgets();
    // Whole matches go first through all widgets, so the button "OK" wins over an earlier message
    // that merely contains "OK".
    for (const ShownWidget_t& widget : widgets) {
        if (QStringList{widget.strName, widget.strClass, widget.strText, widget.strToolTip}.contains(strTarget))
            return widget;
    }
    for (const ShownWidget_t& widget : widgets) {
        if (widget.strText.contains(strTarget))
            return widget;
    }
    return std::nullopt;
}

CClientDriver::Result CClientDriver::WaitFor(const QString& strTarget) const
{
    return WaitUntil([&] { return Find(strTarget).has_value(); }, strTarget);
}

CClientDriver::Result CClientDriver::WaitUntilGone(const QString& strTarget) const
{
    return WaitUntil([&] { return !Find(strTarget); }, strTarget + " to go");
}

CClientDriver::Result CClientDriver::WaitUntil(const std::function<bool()>& condition, const QString& strWhat) const
{
    // qWait lets events run, and through them QProcess notices that the client has ended.
    for (const QDeadlineTimer deadline(Patience); IsRunning() && !deadline.hasExpired(); QTest::qWait(PollMs)) {
        if (condition())
            return testing::AssertionSuccess();
    }
    // One more look: the condition may have come true during the last pause, for instance by a log
    // line written just before the client ended.
    if (condition())
        return testing::AssertionSuccess();

    QStringList texts;
    for (const ShownWidget_t& widget : Widgets()) {
        if (!widget.strText.isEmpty())
            texts << widget.strText;
    }
    const QString strState = IsRunning() ? "The screen shows: " + texts.join(" | ") : "The client has ended.";
    return testing::AssertionFailure() << "Waited in vain for " << strWhat.toStdString() << ". "
                                       << strState.toStdString();
}

/// A window that has just opened may still be on its way to its place.
CClientDriver::Result CClientDriver::WaitUntilSteady(const QString& strTarget, ShownWidget_t& widget) const
{
    // It takes two looks that agree. The first compares with the empty rectangle of a fresh widget
    // and fails; the next succeeds if the place is the same. A widget that is not found becomes a
    // default one, which is not enabled.
    return WaitUntil(
        [&] {
            const QRect previous = widget.screenRect;
            widget = Find(strTarget).value_or(ShownWidget_t());
            return widget.bEnabled && widget.screenRect == previous;
        },
        strTarget + " to take input");
}

void CClientDriver::Screenshot(const QString& strPath) const
{
    QProcess::execute("import", {"-silent", "-window", "root", strPath});
}

CClientDriver::Result CClientDriver::Click(const QString& strTarget, int iButton, int iTimes) const
{
    ShownWidget_t widget;
    const Result result = WaitUntilSteady(strTarget, widget);
    if (!result)
        return result;
    const QStringList click = MoveTo(widget.screenRect.center())
                              << "click"
                              << "--repeat" << QString::number(iTimes) << QString::number(iButton);
    Xdotool(click);
    if (WaitedBehindWaitDialog())
        Xdotool(click);
    return result;
}

bool CClientDriver::WaitedBehindWaitDialog() const
{
    // Only this wait comes from leaving a field; the others answer the click itself, which must not come twice.
    constexpr auto WaitDialog = "Establishing the connection...";
    // The dialog shows while the click is handled, well within this time.
    constexpr int ShowsWithinMs = 150;
    QElapsedTimer clock;
    clock.start();
    // Without the dialog, each click spends a little over 150 ms here. If the dialog does not go
    // in time, the answer is false and the click is not repeated.
    while (!Find(WaitDialog)) {
        if (clock.elapsed() > ShowsWithinMs)
            return false;
        QTest::qWait(10);
    }
    return WaitUntilGone(WaitDialog);
}

CClientDriver::Result CClientDriver::ClickInCell(const QRect& cell, const QString& strButton) const
{
    std::optional<ShownWidget_t> button;
    const auto shown = [&] {
        // Two moves, since a pointer that already rests at the centre would not move at all and
        // the bars would stay hidden.
        Xdotool(MoveTo(cell.center() + QPoint(5, 5)) + MoveTo(cell.center()));
        button.reset();
        for (const ShownWidget_t& widget : Widgets()) {
            if (widget.strName == strButton && widget.bEnabled && cell.contains(widget.screenRect))
                button = widget;
        }
        return button.has_value();
    };
    const Result result = WaitUntil(shown, strButton + " in the cell");
    if (result)
        Xdotool(MoveTo(button->screenRect.center()) << "click"
                                                    << "1");
    return result;
}

CClientDriver::Result CClientDriver::Drag(const QString& strTarget, const QPoint& destination) const
{
    constexpr int Steps = 10;
    ShownWidget_t widget;
    const Result result = WaitUntilSteady(strTarget, widget);
    if (!result)
        return result;

    const QPoint start = widget.screenRect.center();
    QStringList actions = MoveTo(start) << "mousedown"
                                        << "1";
    // Multiplying before dividing keeps the end exact: over 14 pixels the first step moves 1 and
    // the last 14, while dividing first would stop at 10.
    for (int iStep = 1; iStep <= Steps; ++iStep)
        actions << "sleep"
                << "0.05" << MoveTo(start + (destination - start) * iStep / Steps);
    Xdotool(actions << "sleep"
                    << "0.2"
                    << "mouseup"
                    << "1");
    return result;
}

CClientDriver::Result CClientDriver::Enter(const QString& strTarget, const QString& strText) const
{
    const Result result = Click(strTarget);
    // The "--" keeps a text that begins with a dash from being read as an option. The type command
    // takes all that follows, so it comes last.
    if (result)
        Xdotool({"key", "ctrl+a", "BackSpace", "type", "--", strText});
    return result;
}

CClientDriver::Result CClientDriver::CloseWindowOf(const QString& strTarget) const
{
    ShownWidget_t widget;
    const Result result = WaitUntilSteady(strTarget, widget);
    // With --sync the key is held back until the window is active, because Alt+F4 goes to the
    // active one.
    if (result)
        Xdotool({"windowactivate", "--sync", widget.strWindowId, "key", "--window", "0", "alt+F4"});
    return result;
}

void CClientDriver::Press(const QString& strKeys) const
{
    Xdotool({"key", strKeys});
}

CClientDriver::Result CClientDriver::PressIn(const QString& strTarget, const QString& strKeys) const
{
    // Keys follow the focus and not the pointer, so the widget's place does not matter here but
    // its active window does.
    const auto ready = [&] {
        const std::optional<ShownWidget_t> widget = Find(strTarget);
        return widget && widget->bEnabled && widget->bActive;
    };
    const Result result = WaitUntil(ready, strTarget + " to have the keyboard");
    if (result)
        Press(strKeys);
    return result;
}

void CClientDriver::Xdotool(const QStringList& arguments)
{
    EXPECT_EQ(QProcess::execute("xdotool", arguments), 0) << arguments.join(' ').toStdString();
}
