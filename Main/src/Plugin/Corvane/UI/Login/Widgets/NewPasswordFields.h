#pragma once

#include "widgets/WyLabels.h"
#include "widgets/WyLineEdit.h"

namespace Corvane {

/// A new password with its strength meter, and its confirmation.
class CNewPasswordFields : public QWidget
{
    Q_OBJECT

public:
    /// The object names, which differ from form to form.
    struct Names_t
    {
        const char* passwordTitle = "label_10";
        const char* password = "m_lbInputPwd";
        const char* strength = "m_pPwdStrength";
        const char* confirmationTitle = "label_13";
        const char* confirmation = "m_lbConfirmPwd";
    };

    CNewPasswordFields(QWidget* parent, const Names_t& names);

    void SetTitles(const QString& password, const QString& confirmation);

    /// Whether the password may be sent. If not, the field at fault gets the focus and says why.
    bool Check(const QString& userName, const QString& emptyPasswordHint);
    /// The two halves of Check, for forms that test something else between them: both fields hold text...
    bool CheckFilled(const QString& emptyPasswordHint);
    /// ...and the password keeps the rules and matches its confirmation.
    bool CheckValid(const QString& userName);

    QString Password() const { return m_pPassword->text(); }
    WYGUI::WyPasswordEdit* PasswordEdit() const { return m_pPassword; }
    WYGUI::WyPasswordEdit* ConfirmationEdit() const { return m_pConfirmation; }

    void ClearHints();
    void Wipe();

private:
    void OnPasswordChanged(const QString& strPassword);

    WYGUI::WyTitleLabel* m_pPasswordTitle;
    WYGUI::WyPasswordEdit* m_pPassword;
    WYGUI::WyPasswordStrength* m_pStrength;
    WYGUI::WyTitleLabel* m_pConfirmationTitle;
    WYGUI::WyPasswordEdit* m_pConfirmation;
};

} // namespace Corvane
