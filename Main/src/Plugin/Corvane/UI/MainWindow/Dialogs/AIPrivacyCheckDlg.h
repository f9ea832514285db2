#pragma once

#include "widgets/WyCustomDialog.h"

class QCheckBox;

namespace Corvane {

/// Asks whether the server may store face snapshots. It is accepted only once the server has taken the answer.
class CAIPrivacyCheckDlg : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    explicit CAIPrivacyCheckDlg(QWidget* parent = nullptr);

public slots:
    /// Sends the choice; the dialog is accepted once the server has taken it.
    void OnBtnOKClicked();
    void OnBtnCancelClicked();

private:
    QCheckBox* m_pSave;
};

} // namespace Corvane
