#pragma once

#include "widgets/WyDialog.h"

class QFileDialog;

namespace WYGUI {

/// Asks for the name of a file to save in the library's own frame and title bar, as the folder chooser does.
class WySaveFileDialog : public WyDialog
{
    Q_OBJECT

public:
    /// `proposal` is the folder to start in followed by the proposed file name; `filter` is a name filter such as
    /// "Image (*.jpg)".
    WySaveFileDialog(QWidget* parent, const QString& title, const QString& proposal, const QString& filter);

    /// Runs the dialog and returns the chosen file, or an empty text when the user cancels.
    static QString GetSaveFileName(QWidget* parent, const QString& title, const QString& proposal,
                                   const QString& filter);

    /// The file that the user took; empty until then.
    QString ChosenFile() const { return m_strChosen; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFileDialog* m_pChooser;
    QString m_strChosen;
};

} // namespace WYGUI
