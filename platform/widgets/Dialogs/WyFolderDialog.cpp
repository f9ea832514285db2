#include "widgets/WyFolderDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>

namespace WYGUI {

namespace {

constexpr QSize DialogSize(800, 520);
constexpr int Margin = 12;

/// The folder itself, or, while it does not exist yet, the nearest folder above it that does.
QString ExistingFolder(const QString& folder)
{
    QString path = QFileInfo(folder).absoluteFilePath();
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    return path;
}

} // namespace

WyFolderDialog::WyFolderDialog(QWidget* parent, const QString& title, const QString& folder)
    : WyDialog("WyFolderDialog", DialogSize, parent), m_pChooser(new QFileDialog(GetCentralWidget()))
{
    SetTitle(title);
    // A dialog is a window of its own even with the flags of a widget; this one lives inside the frame.
    m_pChooser->setWindowFlags(Qt::Widget);
    SetSupportStretch(Stretch_e::Both);
    m_pChooser->setOption(QFileDialog::DontUseNativeDialog);
    m_pChooser->setFileMode(QFileDialog::Directory);
    m_pChooser->setOption(QFileDialog::ShowDirsOnly);
    m_pChooser->setSizeGripEnabled(false);
    // A folder that is set but not yet made, such as that of the first snapshot, would leave the chooser in the
    // working folder.
    if (!folder.isEmpty())
        m_pChooser->setDirectory(ExistingFolder(folder));
    auto* pLayout = new QVBoxLayout(GetCentralWidget());
    pLayout->setContentsMargins(Margin, 0, Margin, Margin);
    pLayout->addWidget(m_pChooser);

    connect(m_pChooser, &QFileDialog::fileSelected, this, [this](const QString& chosen) {
        emit SignalFolderChosen(chosen);
        accept();
    });
    connect(m_pChooser, &QFileDialog::rejected, this, &QDialog::reject);
}

void WyFolderDialog::Choose(QWidget* parent, const QString& title, const QString& folder,
                            std::function<void(const QString&)> chosen)
{
    auto* dialog = new WyFolderDialog(parent, title, folder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &WyFolderDialog::SignalFolderChosen, dialog, std::move(chosen));
    dialog->open();
}

void WyFolderDialog::showEvent(QShowEvent* event)
{
    WyDialog::showEvent(event);
    // The name takes what the size, the kind and the whole date leave it.
    auto* view = m_pChooser->findChild<QTreeView*>();
    if (!view)
        return;
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

} // namespace WYGUI
