#include "facade/DownloadTaskManager.h"

#include "facade/TimeConvert.h"
#include "widgets/WyButtons.h"
#include "widgets/WyDesktop.h"
#include "widgets/WyDialog.h"
#include "widgets/WyEmptyPage.h"
#include "widgets/WyItemData.h"
#include "widgets/WyItemViews.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QFileInfo>

namespace Vicore {
namespace {

enum Column_e { NameColumn, TimeColumn, StateColumn, FileColumn };
constexpr int TaskIdRole = Qt::UserRole + 1; // Qt::UserRole - 1 holds an item's flags

} // namespace

CDownloadTaskManager& CDownloadTaskManager::GetInstance()
{
    static CDownloadTaskManager instance;
    return instance;
}

CDownloadTaskManager::CDownloadTaskManager() : m_pTasks(new WYGUI::WyStandardItemModel(this)) {}

void CDownloadTaskManager::SetParent(QWidget* pWindow)
{
    m_pWindow = pWindow;
    m_running.clear();
    m_pTasks->setRowCount(0);
}

int CDownloadTaskManager::AddTask(const QString& strName, const QString& strFilePath)
{
    const QString strNow = CTimeConvert::GetInstance().GetFormatLocalTime(QDateTime::currentDateTime());
    auto* pName = new QStandardItem(strName);
    pName->setData(++m_iLastTaskId, TaskIdRole);
    m_pTasks->insertRow(0, {pName, new QStandardItem(strNow), new QStandardItem, new QStandardItem(strFilePath)});
    m_running << m_iLastTaskId;
    SetProgress(m_iLastTaskId, 0);
    emit SgnDownLoadNumChange(m_running.size());
    return m_iLastTaskId;
}

void CDownloadTaskManager::SetProgress(int iTaskId, int iPercent)
{
    if (m_running.contains(iTaskId))
        SetState(iTaskId, QString("%1%").arg(iPercent));
}

void CDownloadTaskManager::FinishTask(int iTaskId, Outcome_e eOutcome, const QString& strFilePath)
{
    static constexpr const char* Texts[] = {QT_TR_NOOP("Completed"), QT_TR_NOOP("Failed"), QT_TR_NOOP("Cancelled")};
    if (!m_running.removeOne(iTaskId))
        return;
    SetState(iTaskId, tr(Texts[static_cast<int>(eOutcome)]));
    const int iRow = RowOf(iTaskId);
    if (eOutcome == Outcome_e::Completed && !strFilePath.isEmpty() && iRow >= 0)
        m_pTasks->item(iRow, FileColumn)->setText(strFilePath);
    emit SgnDownLoadNumChange(m_running.size());
}

int CDownloadTaskManager::RowOf(int iTaskId) const
{
    for (int iRow = 0; iRow < m_pTasks->rowCount(); ++iRow) {
        if (m_pTasks->item(iRow)->data(TaskIdRole) == iTaskId)
            return iRow;
    }
    return -1;
}

void CDownloadTaskManager::SetState(int iTaskId, const QString& strState)
{
    if (const int iRow = RowOf(iTaskId); iRow >= 0)
        m_pTasks->item(iRow, StateColumn)->setText(strState);
}

void CDownloadTaskManager::ClearFinished()
{
    for (int iRow = m_pTasks->rowCount() - 1; iRow >= 0; --iRow) {
        if (!m_running.contains(m_pTasks->item(iRow)->data(TaskIdRole).toInt()))
            m_pTasks->removeRow(iRow);
    }
}

QWidget* CDownloadTaskManager::CreateTaskView(QWidget* pParent)
{
    m_pTasks->SetColumn(NameColumn, tr("Name"), 220);
    m_pTasks->SetColumn(TimeColumn, tr("Start Time"), 170);
    m_pTasks->SetColumn(StateColumn, tr("Status"), 110);
    m_pTasks->SetColumn(FileColumn, tr("File"), 200);

    auto* pView = new QWidget(pParent);
    auto* pTable = new WYGUI::WyTableView(pView);
    pTable->setModel(m_pTasks);
    connect(pTable, &QAbstractItemView::doubleClicked, this, [](const QModelIndex& index) {
        const QString strFile = index.siblingAtColumn(FileColumn).data().toString();
        WYGUI::WyDesktop::ShowFolder(QFileInfo(strFile).absolutePath());
    });
    auto* pEmpty = new WYGUI::WyEmptyPage(pView);
    pEmpty->SetText(tr("No downloads have been started."));
    auto* pClear = new WYGUI::WySubPushButton(tr("Clear Finished"), pView);
    connect(pClear, &QPushButton::clicked, this, &CDownloadTaskManager::ClearFinished);

    auto* pLayout = new QVBoxLayout(pView);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(12);
    pLayout->addWidget(pTable, 1);
    pLayout->addWidget(pEmpty, 1);
    pLayout->addWidget(pClear, 0, Qt::AlignRight);

    const auto update = [=] {
        const bool bEmpty = m_pTasks->rowCount() == 0;
        pEmpty->setVisible(bEmpty);
        pTable->setHidden(bEmpty);
        pClear->setHidden(bEmpty);
    };
    update();
    connect(m_pTasks, &QAbstractItemModel::rowsInserted, pView, update);
    connect(m_pTasks, &QAbstractItemModel::rowsRemoved, pView, update);
    return pView;
}

void CDownloadTaskManager::ShowProgressDlg()
{
    if (!m_pProgressDlg) {
        auto* pDialog = new WYGUI::WyDialog("DownloadProgressDlg", {780, 420}, m_pWindow);
        pDialog->SetTitle(tr("Download File"));
        auto* pLayout = new QVBoxLayout(pDialog->GetCentralWidget());
        pLayout->setContentsMargins(20, 12, 20, 20);
        pLayout->addWidget(CreateTaskView(pDialog));
        m_pProgressDlg = pDialog;
    }
    m_pProgressDlg->show();
    m_pProgressDlg->raise();
}

} // namespace Vicore
