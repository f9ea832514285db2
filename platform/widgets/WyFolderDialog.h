#pragma once

#include "widgets/WyDialog.h"

#include <functional>

class QFileDialog;

namespace WYGUI {

/// Chooses a folder in the library's own frame and title bar, as every other dialog of the client shows.
class WyFolderDialog : public WyDialog
{
    Q_OBJECT

public:
    WyFolderDialog(QWidget* parent, const QString& title, const QString& folder);

    /// Opens a dialog that goes when it closes, and hands `chosen` the folder that the user takes.
    static void Choose(QWidget* parent, const QString& title, const QString& folder,
                       std::function<void(const QString&)> chosen);

signals:
    void SignalFolderChosen(const QString& folder);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFileDialog* m_pChooser;
};

} // namespace WYGUI
