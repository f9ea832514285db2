#pragma once

#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

/// A widget that the client shows.
struct ShownWidget_t
{
    QString strClass;
    QString strName;
    QString strText;
    QString strToolTip;
    /// Also false until the window manager has put its window on the screen.
    bool bEnabled = false;
    QString strWindowId;
    /// Whether its window has the keyboard.
    bool bActive = false;
    QRect screenRect;
};

/// Starts the real host on the test's display, and works it with the real mouse and keyboard.
///
/// A `target` names a visible widget by its object name, class, text or tool tip; failing those, by a part of its text.
/// The rows of item views, the tabs of tab bars and the entries of menus count as widgets of the classes "QModelIndex",
/// "QTabBar::tab" and "QAction"; they come after all real widgets.
/// Whatever waits gives up after a generous time and then says what was on the screen. When a test has failed, the
/// screen and the log are kept in "e2e-failures" beside the application folder.
class CClientDriver
{
public:
    using Result = testing::AssertionResult;
    static constexpr std::chrono::seconds Patience{45};
    static constexpr auto Administrator = "system";
    static constexpr auto Password = "Correct-Horse-7";

    /// An empty folder means a fresh one.
    explicit CClientDriver(const QString& strDataDir = {});
    ~CClientDriver();

    // Before the start
    QString DataPath(const QString& strRelative = {}) const;
    void WriteDataFile(const QString& strRelative, const QByteArray& contents) const;
    QByteArray ReadDataFile(const QString& strRelative) const;
    void SetEnvironment(const QString& strName, const QString& strValue);
    /// The sample site, on a free port. The first login makes it, unless the test has to prepare it earlier.
    void CreateSite();
    /// Runs from a copy of the application folder that lacks this file.
    void RemoveFromApplicationFolder(const QString& strFile);

    // The process
    void Start(const QStringList& arguments = {});
    /// Logs in from the command line; StartLoggedIn also waits until the home page is ready.
    void StartLogin(const QString& strUser = Administrator, const QStringList& arguments = {});
    Result StartLoggedIn(const QString& strUser = Administrator);
    /// As the administrator, in a client that has been started on a site made by CreateSite.
    Result LogInThroughDialog() const;
    void SendSignal(int iSignal) const;
    qint64 ProcessId() const { return m_process.processId(); }
    bool IsRunning() const;
    /// The exit code; nothing when the client crashed or is still running.
    std::optional<int> WaitForExit();
    /// Runs corvane-site on this client's data folder, and gives what it printed.
    QString SiteCommand(const QStringList& arguments, const QByteArray& input = {}) const;

    // The log of every run in this data folder
    QString Log() const;
    Result WaitForLog(const QString& strText, int iTimes = 1) const;

    // The screen
    std::vector<ShownWidget_t> Widgets() const;
    std::optional<ShownWidget_t> Find(const QString& strTarget) const;
    Result WaitFor(const QString& strTarget) const;
    Result WaitUntilGone(const QString& strTarget) const;
    Result WaitUntil(const std::function<bool()>& condition, const QString& strWhat) const;
    void Screenshot(const QString& strPath) const;

    // Input. Each waits for its target first.
    Result Click(const QString& strTarget, int iButton = 1, int iTimes = 1) const;
    Result Drag(const QString& strTarget, const QPoint& destination) const;
    /// Clicks a button of a cell's bars, which show while the mouse moves over the cell.
    Result ClickInCell(const QRect& cell, const QString& strButton) const;
    /// Replaces the text of an input field.
    Result Enter(const QString& strTarget, const QString& strText) const;
    /// Asks the window that holds the target to close, as the window manager's Alt+F4 does.
    Result CloseWindowOf(const QString& strTarget) const;
    /// A key as xdotool spells it, such as "ctrl+l".
    void Press(const QString& strKeys) const;
    /// Presses the keys once the window that holds the target has the keyboard: a window that has just been shown
    /// gets it a little later, and keys pressed before that go elsewhere.
    Result PressIn(const QString& strTarget, const QString& strKeys) const;
    static void Xdotool(const QStringList& arguments);

private:
    Result WaitUntilSteady(const QString& strTarget, ShownWidget_t& widget) const;
    /// Leaving the login dialog's server fields for a server it does not know brings up the wait dialog at once, and
    /// the wait takes the click or the keys meant for the dialog. True when that wait came and has gone.
    bool WaitedBehindWaitDialog() const;
    void KeepEvidence() const;

    QTemporaryDir m_scratch;
    const QString m_strDataDir;
    QString m_strAppDir;
    QString m_strSitePort;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_process;
};
