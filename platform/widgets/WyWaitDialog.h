#pragma once

#include <QDialog>

#include <functional>

namespace WYGUI {

/// A spinner with a line of text, which the user cannot dismiss.
class WyWaitDialog : public QDialog
{
    Q_OBJECT

public:
    /// An empty text shows the usual one.
    explicit WyWaitDialog(QWidget* parent = nullptr, const QString& text = {});

public slots:
    void OnStopWaitImmediately() { accept(); }
    void reject() override {}
};

/// Runs a job behind a wait dialog.
class WyWaitDialogWatcher
{
public:
    /// Runs `job` on the global thread pool and returns when it has ended; events are handled meanwhile.
    static void Run(QWidget* parent, const std::function<void()>& job, const QString& text = {});
};

} // namespace WYGUI
