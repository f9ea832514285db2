#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;

namespace Corvane {

/// Says that a page is about to be closed, or the user to be logged out, and accepts itself after a countdown.
class CMenuRightDlg : public QDialog
{
    Q_OBJECT

public:
    CMenuRightDlg(const QString& strText, QWidget* parent, bool bClosePage);
    ~CMenuRightDlg() override;

private slots:
    void OnTimeOut();

private:
    void UpdateText();

    const QString m_strText;
    const bool m_bClosePage;
    int m_iSecondsLeft = 10;
    QLabel* m_pTextLabel;
    QTimer m_timer;
};

} // namespace Corvane
