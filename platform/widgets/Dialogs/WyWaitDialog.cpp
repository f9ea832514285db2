/*
 * Runs a job on a worker thread while a modal box with a spinner keeps the interface alive, and
 * returns to the caller when the job is done.
 */
#include "widgets/WyWaitDialog.h"

#include "widgets/WyLabels.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QPointer>
#include <QtConcurrentRun>

namespace WYGUI {

WyWaitDialog::WyWaitDialog(QWidget* parent, const QString& text) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* label = new QLabel(text.isEmpty() ? tr("Please wait...") : text, this);
    label->setTextFormat(Qt::PlainText);

    auto* row = new QHBoxLayout(this);
    // The box follows the size its content asks for and cannot be resized by the user.
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setContentsMargins(24, 20, 28, 20);
    row->setSpacing(16);
    row->addWidget(new WySpinner(this));
    row->addWidget(label);
}

void WyWaitDialogWatcher::Run(QWidget* parent, const std::function<void()>& job, const QString& text)
{
    // The loop is not the dialog's own: the wait has to go on when the parent, and the dialog with it, is deleted.
    QEventLoop loop;
    QFutureWatcher<void> watcher;
    const QPointer<WyWaitDialog> dialog = new WyWaitDialog(parent, text);
    QObject::connect(&watcher, &QFutureWatcherBase::finished, dialog, &WyWaitDialog::OnStopWaitImmediately);
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);

    dialog->setModal(true);
    dialog->show();
    // The signals are connected before the future is set, so that a very short job cannot finish
    // unnoticed.
    watcher.setFuture(QtConcurrent::run(job));
    loop.exec();
    // The loop can also end early, for instance when the application quits. The job may refer to
    // the caller's variables, so Run must not return before it ends.
    watcher.waitForFinished();
    delete dialog;
}

} // namespace WYGUI
