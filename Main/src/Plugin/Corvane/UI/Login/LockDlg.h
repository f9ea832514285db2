#pragma once

#include <QWidget>

class QLabel;

namespace Corvane {

/// Covers the main window while the client is locked. It only covers and signals: its owner checks the password.
class CLockDlg : public QWidget
{
    Q_OBJECT

public:
    explicit CLockDlg(QWidget* parent = nullptr);

    void SetUnlockTipVisible(bool visible);

signals:
    void sgnShowUnLockDlg();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_pPanel;
    QLabel* m_pImage;
    QLabel* m_pTip;
};

} // namespace Corvane
