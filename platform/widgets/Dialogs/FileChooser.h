#pragma once

class QFileDialog;
class QString;
class QWidget;

namespace WYGUI::FileChooser {

/// The folder itself, or, while it does not exist yet, the nearest folder above it that does.
QString ExistingFolder(const QString& folder);

/// Lays a file chooser of Qt's own drawing into `central`, the form of one of this library's dialogs, so that it
/// wears that dialog's frame and title bar.
void Embed(QFileDialog* chooser, QWidget* central);

/// Gives the size, the kind and the whole date the width they need and the name the rest. The columns exist only
/// once the chooser has been shown.
void FitColumns(QFileDialog* chooser);

} // namespace WYGUI::FileChooser
