/*
 * Asks for the name of a file to save by placing a QFileDialog inside the client's own dialog
 * frame. GetSaveFileName runs the frame; the inner chooser's fileSelected signal stores the path
 * and accepts the frame, and its rejection rejects the frame too. The chooser's own accept() comes
 * first and can hold everything back until a replacement is confirmed.
 */
#include "widgets/WySaveFileDialog.h"

#include "FileChooser.h"
#include "widgets/WyMessageBox.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

namespace WYGUI {

namespace {

constexpr QSize DialogSize(800, 520);

/// Asks before it replaces a file, in the client's own message box rather than in one of Qt's drawing.
class CSaveChooser : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        // With nothing selected, value(0) is an empty string, which is no file, so the base class
        // handles that case. Returning early leaves the chooser open for another name.
        const QString chosen = selectedFiles().value(0);
        if (QFileInfo(chosen).isFile()
            && !WyMessageBox::Confirm(
                this, windowTitle(),
                WySaveFileDialog::tr("%1 already exists. Do you want to replace it?").arg(QFileInfo(chosen).fileName())))
            return;
        QFileDialog::accept();
    }
};

} // namespace

WySaveFileDialog::WySaveFileDialog(QWidget* parent, const QString& title, const QString& proposal,
                                   const QString& filter)
    : WyDialog("WySaveFileDialog", DialogSize, parent), m_pChooser(new CSaveChooser(GetCentralWidget()))
{
    SetTitle(title);
    SetSupportStretch(Stretch_e::Both);
    FileChooser::Embed(m_pChooser, GetCentralWidget());
    m_pChooser->setWindowTitle(title);
    m_pChooser->setAcceptMode(QFileDialog::AcceptSave);
    m_pChooser->setFileMode(QFileDialog::AnyFile);
    // CSaveChooser::accept() already asks, so Qt's own question would be a second one.
    m_pChooser->setOption(QFileDialog::DontConfirmOverwrite);
    if (!filter.isEmpty())
        m_pChooser->setNameFilter(filter);
    // A proposal of "/data/shots/cam.png" opens the folder from "/data/shots" and fills in
    // "cam.png".
    const QFileInfo proposed(proposal);
    m_pChooser->setDirectory(FileChooser::ExistingFolder(proposed.path()));
    m_pChooser->selectFile(proposed.fileName());

    connect(m_pChooser, &QFileDialog::fileSelected, this, [this](const QString& chosen) {
        m_strChosen = chosen;
        accept();
    });
    connect(m_pChooser, &QFileDialog::rejected, this, &QDialog::reject);
}

QString WySaveFileDialog::GetSaveFileName(QWidget* parent, const QString& title, const QString& proposal,
                                          const QString& filter)
{
    // The parent may go while the dialog runs, and takes the dialog with it.
    const QPointer<WySaveFileDialog> dialog = new WySaveFileDialog(parent, title, proposal, filter);
    const bool accepted = dialog->exec() == Accepted;
    if (!dialog)
        return {};
    // The path is copied out before the dialog that holds it is deleted; a cancelled dialog gives
    // an empty string.
    const QString chosen = accepted ? dialog->ChosenFile() : QString();
    delete dialog;
    return chosen;
}

void WySaveFileDialog::showEvent(QShowEvent* event)
{
    WyDialog::showEvent(event);
    FileChooser::FitColumns(m_pChooser);
}

} // namespace WYGUI
