#pragma once

#include "widgets/WyCustomDialog.h"

namespace WYGUI {
class WyLineEdit;
}

namespace WindowModule {

/// Asks for the text that is drawn over a snapshot.
class CaptureWaterMarkDlg : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    explicit CaptureWaterMarkDlg(QWidget* pParent = nullptr);

    QString GetWaterMarkText() const;

private slots:
    void OnOkBtnClicked();
    void OnCancelBtnClicked();

private:
    WYGUI::WyLineEdit* const m_pText;
    const QString m_strTooLong;
    const QString m_strBadCharacter;
};

} // namespace WindowModule
