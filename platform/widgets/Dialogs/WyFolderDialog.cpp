/*
 * Embeds Qt's own folder chooser in a WyDialog. A selection is passed on through
 * SignalFolderChosen before the dialog accepts; cancelling only rejects it. Choose returns without
 * waiting, so the answer arrives in the callback, which is not called on cancel.
 */
#include "widgets/WyFolderDialog.h"

#include "FileChooser.h"

#include <QFileDialog>

namespace WYGUI {

namespace {

constexpr QSize DialogSize(800, 520);

} // namespace

WyFolderDialog::WyFolderDialog(QWidget* parent, const QString& title, const QString& folder)
    : WyDialog("WyFolderDialog", DialogSize, parent), m_pChooser(new QFileDialog(GetCentralWidget()))
{
    SetTitle(title);
    SetSupportStretch(Stretch_e::Both);
    FileChooser::Embed(m_pChooser, GetCentralWidget());
    m_pChooser->setFileMode(QFileDialog::Directory);
    m_pChooser->setOption(QFileDialog::ShowDirsOnly);
    // A folder that is set but not yet made, such as that of the first snapshot, would leave the chooser in the
    // working folder.
    if (!folder.isEmpty())
        m_pChooser->setDirectory(FileChooser::ExistingFolder(folder));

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
    // open() does not block and nobody keeps the pointer, so the dialog has to delete itself on
    // closing.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &WyFolderDialog::SignalFolderChosen, dialog, std::move(chosen));
    dialog->open();
}

void WyFolderDialog::showEvent(QShowEvent* event)
{
    // Qt shows the children before it sends this event, so the chooser is ready for FitColumns.
    WyDialog::showEvent(event);
    FileChooser::FitColumns(m_pChooser);
}

} // namespace WYGUI
