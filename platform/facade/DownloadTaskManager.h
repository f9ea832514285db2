#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace WYGUI {
class WyStandardItemModel;
}

namespace Vicore {

/// The downloads that the user has started in this session. Whoever carries one out reports it here, and the title bar
/// and the task centre show it. GUI thread only.
class CDownloadTaskManager : public QObject
{
    Q_OBJECT

public:
    enum class Outcome_e { Completed, Failed, Cancelled };

    static CDownloadTaskManager& GetInstance();

    /// The window of the session. The tasks of an earlier one are forgotten.
    void SetParent(QWidget* pWindow);

    /// Returns the task's id. Unknown ids are ignored.
    int AddTask(const QString& strName, const QString& strFilePath);
    void SetProgress(int iTaskId, int iPercent);
    /// A completed task shows strFilePath, the file that it wrote, when it is given.
    void FinishTask(int iTaskId, Outcome_e eOutcome, const QString& strFilePath = {});

    /// A table of the tasks that keeps itself current.
    QWidget* CreateTaskView(QWidget* pParent);
    void ShowProgressDlg();

signals:
    /// The number of running downloads.
    void SgnDownLoadNumChange(int iCount);

private:
    CDownloadTaskManager();

    /// -1 for a task that is not listed.
    int RowOf(int iTaskId) const;
    void SetState(int iTaskId, const QString& strState);
    void ClearFinished();

    WYGUI::WyStandardItemModel* m_pTasks;
    QList<int> m_running;
    int m_iLastTaskId = 0;
    QPointer<QWidget> m_pWindow;
    QPointer<QWidget> m_pProgressDlg;
};

} // namespace Vicore
