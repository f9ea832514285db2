#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "facade/LocalSettings.h"
#include "facade/UIPluginMessage.h"
#include "pages/frame/Page.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyEmptyPage.h"
#include "widgets/WyItemViews.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

namespace Pages {
namespace {

using namespace MonitorUI;
using namespace WindowModule;

// Wide enough for the name of a clip that the client recorded, such as "2026-12-29-050608133_1000006$1$0$0.dav".
constexpr int SideWidth = 352;
constexpr int PathRole = Qt::UserRole;
constexpr QSize FileDialogSize(880, 540);

QStringList VideoPatterns()
{
    return {"*.dav", "*.mp4", "*.avi", "*.flv", "*.asf", "*.mkv", "*.mov"};
}

/// Plays the video files of this computer, and lists those of the record folder.
class CLocalVideoPage : public CPage
{
    Q_DECLARE_TR_FUNCTIONS(Pages::CLocalVideoPage)

public:
    CLocalVideoPage(const PageContext_t& context, QWidget* parent);

    void ShowPage(const QString&, const QString&, const QVariant&) override { ListFiles(); }
    void OnEvent(int iEvent, const QVariant& first, const QVariant& second) override;

private:
    QWidget* CreateSide(const QString& strTitle);
    QString RecordFolder() const;
    void ListFiles();
    void AskForFile();
    void Play(const QString& strPath);
    void OnWndEvent(int iWndIndex, Wnd_GeneralEvent_e eEvent, const QVariant& param);

    CPlayerWnd* const m_pPlayer = new CPlayerWnd(this);
    QListWidget* const m_pFiles = new WYGUI::WyListWidget;
    WYGUI::WyEmptyPage* const m_pNoFiles = new WYGUI::WyEmptyPage;
    QFileSystemWatcher m_watcher;
};

CLocalVideoPage::CLocalVideoPage(const PageContext_t& context, QWidget* parent) : CPage(context, parent)
{
    CWindowConfig config;
    config.SetWndKind(WndType_LocalVideo);
    config.SetPanelBarFlags(PanelBar_NoRecordProgress);
    config.SetPanelMode(PanelMode_LocalFile);
    m_pPlayer->SetWindowConfig(config);
    m_pPlayer->UpdateBarLayout();
    m_pPlayer->SetInterfaceSetManager(Facade());
    m_pPlayer->SetSplitCount(1, true);

    auto* pRow = new QHBoxLayout(this);
    pRow->setContentsMargins({});
    pRow->setSpacing(1);
    pRow->addWidget(CreateSide(context.strTitle));
    pRow->addWidget(m_pPlayer, 1);
    RMX::ApplyStyleSheet(this, "Pages");

    // Queued, as playing may replace the window that asked.
    connect(m_pPlayer, &CPlayerWnd::SignalWndGeneralEvent, this, &CLocalVideoPage::OnWndEvent, Qt::QueuedConnection);
    connect(m_pFiles, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* pItem) { Play(pItem->data(PathRole).toString()); });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &CLocalVideoPage::ListFiles);
}

QWidget* CLocalVideoPage::CreateSide(const QString& strTitle)
{
    auto* pTitle = new QLabel(strTitle);
    pTitle->setProperty("role", "title");
    auto* pOpen = new WYGUI::WyIconPushButton(tr("Open File"));
    pOpen->setObjectName("btnChooseFile");
    pOpen->SetBackgroundImage(RMX::IconPath("20_general_folder.svg"));
    connect(pOpen, &QAbstractButton::clicked, this, &CLocalVideoPage::AskForFile);
    m_pFiles->setObjectName("localFiles");
    m_pFiles->setTextElideMode(Qt::ElideMiddle);
    m_pFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pNoFiles->SetText(tr("No saved videos"));

    auto* pHeading = new QHBoxLayout;
    pHeading->setContentsMargins(8, 0, 0, 0);
    pHeading->addWidget(pTitle, 1);
    pHeading->addWidget(pOpen);

    auto* pSide = new QFrame;
    pSide->setObjectName("localSide");
    pSide->setFixedWidth(SideWidth);
    auto* pColumn = new QVBoxLayout(pSide);
    pColumn->setContentsMargins(8, 8, 8, 8);
    pColumn->addLayout(pHeading);
    pColumn->addWidget(m_pFiles, 1);
    pColumn->addWidget(m_pNoFiles, 1);
    return pSide;
}

namespace {

/// Where the system has no dialog of its own, Qt's is given the room for whole names, sizes and dates.
void FitFileDialog(QFileDialog& dialog)
{
    auto* pDetails = dialog.findChild<QTreeView*>("treeView");
    if (!pDetails)
        return;
    dialog.resize(dialog.size().expandedTo(FileDialogSize));
    QHeaderView* pHeader = pDetails->header();
    pHeader->setStretchLastSection(false);
    pHeader->setSectionResizeMode(QHeaderView::ResizeToContents);
    pHeader->setSectionResizeMode(0, QHeaderView::Stretch);
}

} // namespace

QString CLocalVideoPage::RecordFolder() const
{
    return QString::fromStdString(Vicore::ReadFileStorageConfig(Facade()).strRecordPath);
}

void CLocalVideoPage::ListFiles()
{
    const QDir folder(RecordFolder());
    if (folder.exists() && !m_watcher.directories().contains(folder.path()))
        m_watcher.addPath(folder.path());

    m_pFiles->clear();
    for (const QFileInfo& file : folder.entryInfoList(VideoPatterns(), QDir::Files, QDir::Time)) {
        auto* pItem = new QListWidgetItem(QIcon(RMX::IconPath("20_general_video.svg")), file.fileName(), m_pFiles);
        pItem->setData(PathRole, file.absoluteFilePath());
        // A longer name is shortened in the middle; the whole of it shows under the mouse.
        pItem->setToolTip(file.fileName());
    }
    m_pFiles->setVisible(m_pFiles->count() > 0);
    m_pNoFiles->setVisible(m_pFiles->count() == 0);
}

void CLocalVideoPage::AskForFile()
{
    const QString strFilter = tr("Videos (%1)").arg(VideoPatterns().join(' ')) + ";;" + tr("All files (*)");
    // Before the first recording the record folder is not there yet: the user's home is a better start than the
    // client's own folder.
    const QString strFolder = QDir(RecordFolder()).exists() ? RecordFolder() : QDir::homePath();
    auto* pDialog = new QFileDialog(this, tr("Open File"), strFolder, strFilter);
    pDialog->setAttribute(Qt::WA_DeleteOnClose);
    pDialog->setFileMode(QFileDialog::ExistingFile);
    pDialog->setSidebarUrls({QUrl::fromLocalFile(QDir::homePath()), QUrl::fromLocalFile(strFolder)});
    connect(pDialog, &QFileDialog::fileSelected, this, &CLocalVideoPage::Play);
    pDialog->open();
    FitFileDialog(*pDialog);
}

void CLocalVideoPage::Play(const QString& strPath)
{
    CWindowManager& manager = *m_pPlayer->GetWindowManager();
    m_pPlayer->ClosePlaybackInWnd(0);
    manager.OpenLocalVideo(0, strPath);
    // Or the panel would pause it on its first picture.
    if (PlaybackWndInfo_t* pInfo = manager.GetPlaybackWndInfo(0))
        pInfo->eAfterQueryPlayState = PlayState_Playing;
    m_pPlayer->setFocus();
}

void CLocalVideoPage::OnWndEvent(int, Wnd_GeneralEvent_e eEvent, const QVariant& param)
{
    if (eEvent == WndEvent_OpenLocalFile) {
        AskForFile();
    } else if (eEvent == WndEvent_LocalReplay) {
        m_pPlayer->OnPlayBtnClicked();
    } else if (eEvent == WndEvent_DropUrls) {
        if (const QUrl url = param.value<QList<QUrl>>().value(0); url.isLocalFile())
            Play(url.toLocalFile());
    }
}

void CLocalVideoPage::OnEvent(int iEvent, const QVariant&, const QVariant& second)
{
    if (iEvent == Vicore::PluginEvent::OpenLocalVideo && !second.toString().isEmpty())
        Play(second.toString());
}

MODULE_PAGE(CLocalVideoPage, "LocalVideoWidget")

} // namespace
} // namespace Pages
