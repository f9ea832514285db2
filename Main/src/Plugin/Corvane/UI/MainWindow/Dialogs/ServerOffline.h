#pragma once

#include <QWidget>

namespace Corvane {

/// Covers the main window while the server cannot be reached. Its one button leads to the log-out question.
class CServerOffline : public QWidget
{
    Q_OBJECT

public:
    explicit CServerOffline(QWidget* parent);

signals:
    void SignalRestart();

private slots:
    void OnRestart();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace Corvane
