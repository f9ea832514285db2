#pragma once

#include "widgets/WyDialog.h"

#include <QPixmap>

namespace Corvane {

class CWarningRow;

/// Says why the client restarts, and closes by itself after a countdown.
class CExitMessageBox : public WYGUI::WyDialog
{
    Q_OBJECT
    Q_PROPERTY(QPixmap pixWarningImage READ GetWarningImage WRITE SetWarningImage)

public:
    CExitMessageBox(const QString& strTitle, const QString& strText, QWidget* pParent = nullptr);

    QPixmap GetWarningImage() const;
    void SetWarningImage(const QPixmap& image);

private slots:
    void OnTimeOut();

private:
    void ShowText();

    const QString m_strText;
    CWarningRow* m_pRow;
    int m_iRemainingSeconds = 10;
};

} // namespace Corvane
