#include "Corvane/Login/LoginUI.h"

#include "Corvane/Login/DiscoverService/ServerAddressModel.h"
#include "Corvane/Login/ImportDlg.h"
#include "Corvane/Login/LoginUI/LoginForm.h"
#include "base/Json.h"
#include "base/PasswordGuard.h"
#include "base/Xml.h"
#include "facade/GlobalInfo.h"
#include "facade/LocalIniFile.h"
#include "facade/UserAccess.h"

#include <QRegularExpression>

using UserLogical::LoginHistoryItem_t;

namespace Corvane {

namespace {

constexpr qreal PasswordDotSpacing = 4.0;

/// Whether a login's settings tick Auto Login; nothing for an XML document without a top-level node. The settings are
/// JSON; earlier clients wrote XML.
std::optional<bool> HasAutoLogin(const std::string& settings)
{
    korm::pugi::xml_document document;
    if (!document.load_string(settings.c_str())) {
        const Json::Value json = korm::ParseJson(settings);
        return korm::JsonInt(korm::JsonMember(korm::JsonMember(json, "ShowSetting"), "AutoLoginBtn")) != 0;
    }

    if (!document.first_child())
        return std::nullopt;
    bool autoLogin = false;
    for (const korm::pugi::xml_node& section : document) {
        for (const korm::pugi::xml_node& setting : section.children("AutoLoginBtn"))
            autoLogin = setting.text().as_int() != 0;
    }
    return autoLogin;
}

} // namespace

QString CLoginUI::Address() const
{
    return m_pForm->cbxServerIP->lineEdit()->text();
}

QString CLoginUI::Port() const
{
    return m_pForm->leServerPort->text().trimmed();
}

QString CLoginUI::UserName() const
{
    return m_pForm->leUserName->text().trimmed();
}

bool CLoginUI::IsDomainUser() const
{
    return m_pForm->wgtMode->currentIndex() == DomainUser;
}

std::vector<LoginHistoryItem_t> CLoginUI::LoginHistory() const
{
    std::vector<LoginHistoryItem_t> history;
    if (const auto pRecords = Vicore::GetLoginRecordStore(m_pInterfaceSetManager))
        pRecords->GetLoginRecords(history);
    return history;
}

void CLoginUI::InitLoginFields()
{
    if (!m_pForm->cbxServerIP->HasHistory())
        OfferFirstServer();
    else if (m_pForm->leUserPwd->text().isEmpty())
        m_pForm->leUserPwd->setFocus();
    else
        m_pForm->btnLogin->setFocus();

    const auto pStore = Vicore::GetLoginStore(m_pInterfaceSetManager);
    if (!pStore)
        return;
    const std::string settings = pStore->GetSettingText({UserName().toStdString(), Address().toStdString()});
    if (const std::optional<bool> autoLogin = settings.empty() ? std::nullopt : HasAutoLogin(settings))
        m_pForm->cbAutoLogin->setChecked(*autoLogin);
}

void CLoginUI::OfferFirstServer()
{
    LoginForm_t& form = *m_pForm;
    if (Vicore::CGlobalInfo::Instance().GetClientType() == Vicore::ClientType::Express) {
        form.cbxServerIP->setEditText("127.0.0.1");
        form.leServerPort->setText(QString::number(ConfiguredPort(HttpPort)));
        form.leUserName->setFocus();
    } else {
        // Leaving the field checks the server, and so leads a new one to its initialisation.
        form.cbxServerIP->setEditText(Vicore::CLocalIniFile::ReadValue("Login", "address").toString());
        form.cbxServerIP->setFocus();
    }
    if (!Address().isEmpty())
        form.leUserName->setText(UserLogical::AdministratorName);

    // Or the first server that is discovered would empty the field again.
    form.cbxServerIP->SetKeepCurrentServer(!Address().isEmpty());

    FollowOfferedSite();
}

void CLoginUI::FollowOfferedSite()
{
    m_firstOffer.reset();
    if (Address().isEmpty())
        return;
    m_firstOffer = FirstOffer_t{Address(), Port().toInt(), Port().toInt()};
    for (const auto& [strAddress, iPort] : m_pForm->cbxServerIP->DiscoveredServers())
        OfferDiscoveredPort(strAddress, iPort);
}

void CLoginUI::OfferDiscoveredPort(const QString& strAddress, int iPort)
{
    // The site on this computer takes another port when another program holds the configured or last used one. So
    // while the fields still show the first offer, the port of the first server found at the offered address replaces
    // the offered one, unless a server is found at the offered port as well.
    if (!m_firstOffer || m_firstOffer->bConfiguredAnswers || strAddress != m_firstOffer->strAddress
        || Address() != m_firstOffer->strAddress || Port() != QString::number(m_firstOffer->iShownPort))
        return;
    m_firstOffer->bConfiguredAnswers = iPort == m_firstOffer->iConfiguredPort;
    if (!m_firstOffer->bConfiguredAnswers && m_firstOffer->iShownPort != m_firstOffer->iConfiguredPort)
        return;
    m_firstOffer->iShownPort = iPort;
    m_pForm->leServerPort->setText(QString::number(iPort));
}

void CLoginUI::OnCbxIpTextChanged(const QString& text)
{
    LoginForm_t& form = *m_pForm;
    if (text.isEmpty()) {
        form.cbxServerIP->setCurrentIndex(-1);
        form.leServerPort->setText(QString::number(m_iDefaultPort));
    } else if (const int row = form.cbxServerIP->findData(text, ServerRole::Address); row > 0) {
        form.leServerPort->setText(form.cbxServerIP->itemData(row, ServerRole::Port).toString());
    }

    ClearLoginMessage();
    if (!Vicore::GetUserManager(m_pInterfaceSetManager))
        return;

    const auto history = LoginHistory();
    const auto entry = std::find_if(history.begin(), history.end(), [&](const LoginHistoryItem_t& item) {
        return item.strServerAddress == text.toStdString();
    });
    if (Port().isEmpty())
        form.leServerPort->setText(QString::number(entry != history.end() ? entry->iPort : m_iDefaultPort));

    if (entry != history.end())
        return FillFromHistory(*entry);
    form.leUserName->clear();
    form.leUserPwd->clear();
}

void CLoginUI::FillFromHistory(const LoginHistoryItem_t& entry)
{
    LoginForm_t& form = *m_pForm;
    form.wgtMode->setCurrentIndex(entry.bDomainUser ? DomainUser : NormalUser);
    form.leUserName->setText(QString::fromStdString(entry.strUserName));
    form.cbMemorizePwd->setChecked(entry.bRememberPassword);
    if (!entry.bRememberPassword)
        return form.leUserPwd->clear();
    form.leUserPwd->setText(
        QString::fromStdString(Common::PwdDetryptGuarder(entry.strPassword, entry.cPwdKey).GetPassword()));
}

void CLoginUI::OnCbxIpIndexChanged(int iIndex)
{
    if (std::exchange(m_bSkipNextIndex, false) || iIndex < 0)
        return;

    CServerIPComboBox* combo = m_pForm->cbxServerIP;
    if (LoginHistoryItem_t server; combo->GetServerInfo(iIndex, server)) {
        combo->setEditText(QString::fromStdString(server.strServerAddress));
        m_pForm->leServerPort->setText(QString::number(server.iPort));

        // Servers that differ only in their port have accounts of their own.
        for (const LoginHistoryItem_t& entry : LoginHistory()) {
            if (entry.iId == server.iId)
                FillFromHistory(entry);
        }
        GenerateGraphicVerifyCode(Address(), server.iPort);
        FollowOfferedSite();
    } else if (iIndex + 1 < combo->count()) {
        combo->setCurrentIndex(iIndex + 1);
    } else {
        combo->clearEditText();
        m_pForm->leServerPort->setText(QString::number(m_iDefaultPort));
    }
}

void CLoginUI::OnCbxActivated(int iIndex)
{
    if (iIndex < 0)
        return;

    // Leaving the fields has the server checked.
    m_pForm->cbxServerIP->clearFocus();
    m_pForm->leServerPort->clearFocus();
}

void CLoginUI::OnModeIndexChanged(int index)
{
    m_pForm->leUserName->setPlaceholderText(index == DomainUser ? tr("Domain User") : tr("Username"));
    if (index != DomainUser)
        m_pForm->m_pBtnForgetPwd->setText(LoginForm_t::ForgotPasswordText());
    m_pForm->m_pBtnForgetPwd->setVisible(index != DomainUser && !m_bLogging);
    ClearLoginMessage();
}

void CLoginUI::OnPwdTextChanged(const QString& text)
{
    static const QRegularExpression beyondAscii(R"([^\x00-\x7f])");
    if (text.contains(beyondAscii))
        m_pForm->leUserPwd->setText(QString(text).remove(beyondAscii));
}

void CLoginUI::OnTextChanged(const QString& text)
{
    // The dots stand apart; the placeholder is spaced as in the user field.
    QFont font = m_pForm->leUserPwd->font();
    const QFont& userFont = m_pForm->leUserName->font();
    if (text.isEmpty())
        font.setLetterSpacing(userFont.letterSpacingType(), userFont.letterSpacing());
    else
        font.setLetterSpacing(QFont::AbsoluteSpacing, PasswordDotSpacing);
    m_pForm->leUserPwd->setFont(font);
}

void CLoginUI::OnUserNameTextChanged()
{
    ClearLoginMessage();
}

void CLoginUI::OnTextEdited()
{
    if (auto* icon = sender()->findChild<NoticeFrame*>())
        icon->SetNotice(false);
    ClearLoginMessage();
}

void CLoginUI::OnCheckAutoLogin()
{
    if (m_pForm->cbAutoLogin->isChecked())
        m_pForm->cbMemorizePwd->setChecked(true);
}

void CLoginUI::OnCheckMemorizePwd()
{
    if (!m_pForm->cbMemorizePwd->isChecked())
        m_pForm->cbAutoLogin->setChecked(false);
}

void CLoginUI::OnCheckCertEnable(int iState)
{
    if (const auto pStore = Vicore::GetLoginStore(m_pInterfaceSetManager))
        pStore->SetCertificateEnabled(iState == Qt::Checked);
}

void CLoginUI::OnArrowBtnClicked(bool bChecked)
{
    m_pForm->ExpandCertificateArea(bChecked);
}

void CLoginUI::OnBtnUploadClicked()
{
    CImportDlg dialog(this);
    dialog.SetInterfaceSetManager(m_pInterfaceSetManager);
    dialog.LoadCertificateRecord();
    dialog.exec();
}

} // namespace Corvane
