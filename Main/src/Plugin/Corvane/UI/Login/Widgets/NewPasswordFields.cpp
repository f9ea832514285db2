#include "Corvane/Login/Widgets/NewPasswordFields.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "facade/QCommon.h"
#include "facade/SecureString.h"

using namespace WYGUI;

namespace Corvane {

using namespace FormParts;

CNewPasswordFields::CNewPasswordFields(QWidget* parent, const Names_t& names)
    : QWidget(parent),
      m_pPasswordTitle(Create<WyTitleLabel>(this, names.passwordTitle, TitleSize)),
      m_pPassword(CreatePasswordField(this, names.password)),
      m_pStrength(Create<WyPasswordStrength>(this, names.strength, {0, 4})),
      m_pConfirmationTitle(Create<WyTitleLabel>(this, names.confirmationTitle, TitleSize)),
      m_pConfirmation(CreatePasswordField(this, names.confirmation))
{
    // The meter makes way for the field's hint, without moving the fields below.
    QSizePolicy policy = m_pStrength->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_pStrength->setSizePolicy(policy);

    QWidget* password = Column(new QWidget(this), 4, {m_pPasswordTitle, m_pPassword, m_pStrength});
    Column(this, 16, {password, Titled(m_pConfirmationTitle, m_pConfirmation)});
    setFocusProxy(m_pPassword);
    connect(m_pPassword, &QLineEdit::textChanged, this, &CNewPasswordFields::OnPasswordChanged);
}

void CNewPasswordFields::SetTitles(const QString& password, const QString& confirmation)
{
    m_pPasswordTitle->setText(password);
    m_pConfirmationTitle->setText(confirmation);
}

bool CNewPasswordFields::Check(const QString& userName, const QString& emptyPasswordHint)
{
    return CheckFilled(emptyPasswordHint) && CheckValid(userName);
}

bool CNewPasswordFields::CheckFilled(const QString& emptyPasswordHint)
{
    ClearHints();
    m_pStrength->hide();
    if (Password().isEmpty())
        return Refuse(m_pPassword, emptyPasswordHint);
    if (m_pConfirmation->text().isEmpty())
        return Refuse(m_pConfirmation, tr("Please enter confirm password."));
    return true;
}

bool CNewPasswordFields::CheckValid(const QString& userName)
{
    if (QString fault; !RMX::QCommon::CheckPasswordVaild(Password(), userName, fault))
        return Refuse(m_pPassword, fault);
    if (Password() != m_pConfirmation->text())
        return Refuse(m_pConfirmation, tr("The passwords do not match."));
    return true;
}

void CNewPasswordFields::ClearHints()
{
    m_pPassword->hideErrorHint();
    m_pConfirmation->hideErrorHint();
}

void CNewPasswordFields::Wipe()
{
    Vicore::SecureString::ClearLineEditText(m_pPassword);
    Vicore::SecureString::ClearLineEditText(m_pConfirmation);
    OnPasswordChanged({});
}

void CNewPasswordFields::OnPasswordChanged(const QString& strPassword)
{
    ClearHints();
    m_pStrength->SetStrength(RMX::QCommon::GetPasswordStrength(strPassword));
    m_pStrength->show();
}

} // namespace Corvane
