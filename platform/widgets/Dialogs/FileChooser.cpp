#include "FileChooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>

namespace WYGUI::FileChooser {

namespace {

constexpr int Margin = 12;

} // namespace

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

void Embed(QFileDialog* chooser, QWidget* central)
{
    // A dialog is a window of its own even with the flags of a widget; this one lives inside the frame.
    chooser->setWindowFlags(Qt::Widget);
    chooser->setOption(QFileDialog::DontUseNativeDialog);
    chooser->setSizeGripEnabled(false);
    auto* pLayout = new QVBoxLayout(central);
    pLayout->setContentsMargins(Margin, 0, Margin, Margin);
    pLayout->addWidget(chooser);
}

void FitColumns(QFileDialog* chooser)
{
    auto* view = chooser->findChild<QTreeView*>();
    if (!view)
        return;
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

} // namespace WYGUI::FileChooser
