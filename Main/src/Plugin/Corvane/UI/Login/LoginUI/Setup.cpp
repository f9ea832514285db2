#include "Corvane/Login/LoginUI.h"

#include "Corvane/Login/LoginUI/LoginForm.h"
#include "Corvane/Login/Verification/VerificationCodeWidget.h"
#include "Corvane/Startup/SdkWrappers.h"
#include "Corvane/Startup/StartParam.h"
#include "api/ResultCode.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/LocalIniFile.h"
#include "facade/UserAccess.h"
#include "widgets/Skin.h"

#include <QRegularExpression>

using Vicore::CGlobalInfo;
using Vicore::CLocalIniFile;

namespace Corvane {

CLoginUI::CLoginUI(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_pForm(std::make_unique<LoginForm_t>(this))
{
    const QVariant title = CLocalIniFile::ReadValue("OEM", "app");
    setWindowTitle(title.isValid() ? title.toString() : "Orvix");
    setModal(true);
    setAttribute(Qt::WA_TranslucentBackground);

    for (QWidget* watched : std::initializer_list<QWidget*>{m_pForm->wgtBackUI, m_pForm->cbxServerIP,
                                                            m_pForm->leServerPort, m_pForm->btnCancel})
        watched->installEventFilter(this);
    m_pForm->btnLogin->setDefault(true);
    InitLanguageList();
    ConnectFields();
    ConnectPages();
    m_pForm->m_pInitService->SetHintParent(this);

    m_clickTimer.start();
    setObjectName("CLoginUI");
    RMX::ApplyStyleSheet(this, "Corvane");
}

CLoginUI::~CLoginUI()
{
    m_registration.DetachObservers();

    // The fields send their last events while this class can still take them.
    delete m_pForm->wgtBackground;
}

void CLoginUI::ConnectFields()
{
    const LoginForm_t& form = *m_pForm;
    connect(form.btnQuit, &QAbstractButton::clicked, this, &CLoginUI::OnBtnQuit);
    connect(form.btnLogin, &QAbstractButton::clicked, this, &CLoginUI::OnBtnLogin);
    connect(form.btnCancel, &QAbstractButton::clicked, this, &CLoginUI::OnBtnCancelClicked);
    connect(form.btnContinue, &QAbstractButton::clicked, this, &CLoginUI::OnBtnContinueClicked);
    connect(form.wgtMode, &WYGUI::WyTitleTabBar::SignalCurrentChanged, this, &CLoginUI::OnModeIndexChanged);
    connect(form.cbLanguage, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CLoginUI::OnLanguageCurrentIndexChanged);

    connect(form.cbxServerIP, &QComboBox::currentTextChanged, this, &CLoginUI::OnCbxIpTextChanged);
    connect(form.cbxServerIP, qOverload<int>(&QComboBox::currentIndexChanged), this, &CLoginUI::OnCbxIpIndexChanged,
            Qt::QueuedConnection);
    connect(form.cbxServerIP, qOverload<int>(&QComboBox::activated), this, &CLoginUI::OnCbxActivated,
            Qt::QueuedConnection);
    connect(form.cbxServerIP, &CServerIPComboBox::SignalServerDiscovered, this, &CLoginUI::OfferDiscoveredPort);
    // What the user types stands.
    for (const QLineEdit* field : {form.cbxServerIP->lineEdit(), static_cast<QLineEdit*>(form.leServerPort)})
        connect(field, &QLineEdit::textEdited, this, [this] { m_firstOffer.reset(); });

    connect(form.leUserName, &QLineEdit::textChanged, this, &CLoginUI::OnUserNameTextChanged);
    connect(form.leUserPwd, &QLineEdit::textChanged, this, &CLoginUI::OnTextChanged);
    connect(form.leUserPwd, &QLineEdit::textChanged, this, &CLoginUI::OnPwdTextChanged);
    for (const QLineEdit* field : {form.leUserName, form.leUserPwd, form.leVerCode})
        connect(field, &QLineEdit::textEdited, this, &CLoginUI::OnTextEdited);
    connect(form.labCodeImage, &VerCodeLabel::clicked, this, &CLoginUI::OnCodeImageClick);
    connect(form.btnCodeImage, &QAbstractButton::clicked, this, &CLoginUI::OnCodeImageClick);

    connect(form.cbAutoLogin, &QAbstractButton::clicked, this, &CLoginUI::OnCheckAutoLogin);
    connect(form.cbMemorizePwd, &QAbstractButton::clicked, this, &CLoginUI::OnCheckMemorizePwd);
    connect(form.cbCAEnable, &QCheckBox::stateChanged, this, &CLoginUI::OnCheckCertEnable);
    connect(form.btnArrow, &QAbstractButton::clicked, this, &CLoginUI::OnArrowBtnClicked);
    connect(form.btnUploadCert, &QAbstractButton::clicked, this, &CLoginUI::OnBtnUploadClicked);
}

void CLoginUI::ConnectPages()
{
    const LoginForm_t& form = *m_pForm;
    connect(form.stackedWidget, &QStackedWidget::currentChanged, this, &CLoginUI::OnStackedWidgetChanged);

    connect(form.m_pInitService, &CInitializationServiceUI::SignalNextBtnClicked, this, &CLoginUI::OnInitNextClicked);
    connect(form.m_pInitService, &CInitializationServiceUI::SignalPreBtnClicked, this, &CLoginUI::OnInitPreClicked);
    connect(form.m_pInitService, &CInitializationServiceUI::SingalInitFinished, this, &CLoginUI::OnInitFinished);
    connect(form.m_pInitService, &CInitializationServiceUI::SignalInitCancel, this, &CLoginUI::OnInitCancel);

    connect(form.m_pBtnForgetPwd, &QAbstractButton::clicked, this, &CLoginUI::OnBtnForgetPwd);
    connect(form.wgtForgotPassword, &CForgotPasswordWidget::SignalLogin, this, &CLoginUI::OnResetToLogin);
    connect(form.wgtForgotPassword, &CForgotPasswordWidget::SignalResetCancel, this, &CLoginUI::OnForgotCancel);
    connect(form.wgtResetPwd, &CResetPasswordWidget::SignalLogin, this, &CLoginUI::OnResetToLogin);
    connect(form.wgtResetPwd, &CResetPasswordWidget::SignalResetCancel, this, &CLoginUI::OnResetCancel);

    qRegisterMetaType<UserLogical::ILoginManagerObserver::Param>();
    qRegisterMetaType<UserLogical::IUserManagerObserve::Param>();
    connect(this, &CLoginUI::SignalNotifyLoginState, this, &CLoginUI::OnInitStatus);
    connect(this, &CLoginUI::SignalNotifyUserManagerState, this, &CLoginUI::OnNotifyUserManagerState);
    connect(this, &CLoginUI::SignalShowNotify, this, &CLoginUI::OnShowNotify);
}

int CLoginUI::Init(Vicore::CInterfaceSetManager* pManager)
{
    m_pInterfaceSetManager = pManager;
    UserLogical::IUserManager* pUserManager = Vicore::GetUserManager(pManager);
    if (!pUserManager)
        return ResultCode::Failed;

    m_registration.AttachObserver(pUserManager, this);
    m_pForm->m_pInitService->SetInterfaceSetManager(pManager);
    m_pForm->cbxServerIP->InitHistory(pManager);

    const auto pLoginManager = LoginManager();
    if (!pLoginManager)
        return ResultCode::Failed;

    m_registration.AttachObserver(pLoginManager, this);
    DescribeClient(*pLoginManager);
    if (CGlobalInfo::Instance().GetClientType() == Vicore::ClientType::Express)
        m_pForm->RemoveDomainTab();
    SwitchPage(Page_e::Login);
    LoadLoginSettings();
    return ResultCode::Success;
}

void CLoginUI::DescribeClient(UserLogical::ILoginManager& loginManager) const
{
    UserLogical::ClientInfo_t client;
    client.iClientType = CGlobalInfo::Instance().GetClientType();
    client.strVersionTag = GetStartParamVersionTag().toStdString();
    client.strBuildNumber = GetStartParamBuildNumber().toStdString();

    KLOG_INFO("strVersion: %s", qUtf8Printable(GetStartParamVersion()));
    const auto version = QRegularExpression(R"(\d*\.\d*\.\d*\.\d*)").match(GetStartParamVersion());
    if (version.hasMatch()) {
        client.strMajorVersion = "V" + version.captured().toStdString();
        KLOG_INFO("Client major version: %s", client.strMajorVersion.c_str());
    }

    if (const QVariant update = CLocalIniFile::ReadValue("Update", "enable"); update.isValid())
        client.bUpdateEnabled = update.toBool();
    if (const QVariant number = CLocalIniFile::ReadValue("BigDataNum", "num"); number.isValid())
        client.iBigDataNumber = number.toInt();
    loginManager.SetClientInfo(client);
}

void CLoginUI::LoadLoginSettings()
{
    m_iDefaultPort = ConfiguredPort(CGlobalInfo::Instance().GetHttpsMode() ? HttpsPort : HttpPort);
    m_pForm->leServerPort->setText(QString::number(m_iDefaultPort));

    if (CLocalIniFile::ReadValue("Login", "mode").toInt() == DomainUser) {
        m_eLoginMode = DomainUser;
        m_pForm->wgtMode->setCurrentIndex(DomainUser);
    }
    InitLoginFields();

    const auto pStore = Vicore::GetLoginStore(m_pInterfaceSetManager);
    const auto certificate = pStore ? pStore->GetCertificateSettings() : LocalDBLogical::CertificateSettings_t();
    m_pForm->cbCAEnable->setChecked(certificate.bEnabled);
    SetSDKCertificatePath(certificate.strPath);
}

int CLoginUI::ConfiguredPort(int fallback)
{
    const QVariant port =
        CLocalIniFile::ReadValue("Port", CGlobalInfo::Instance().GetHttpsMode() ? "httpsPort" : "httpPort");
    return port.isValid() ? port.toInt() : fallback;
}

void CLoginUI::UnInit()
{
    m_pForm->m_pInitService->UnInit();
    m_pForm->cbxServerIP->StopDiscover();
    m_pForm->wgtForgotPassword->UnInit();
    m_pForm->wgtResetPwd->UnInit();
    if (!Vicore::GetUserManager(m_pInterfaceSetManager))
        return;
    m_registration.DetachObservers();
    if (m_pVerificationWidget)
        m_pVerificationWidget->UnInit();
    m_pInterfaceSetManager = nullptr;
}

std::shared_ptr<UserLogical::ILoginManager> CLoginUI::LoginManager() const
{
    return Vicore::GetLoginManager(m_pInterfaceSetManager);
}

void CLoginUI::OnNotify(const UserLogical::ILoginManagerObserver::Param& param)
{
    emit SignalNotifyLoginState(param);
}

void CLoginUI::OnNotify(const UserLogical::IUserManagerObserve::Param& param)
{
    emit SignalNotifyUserManagerState(param);
}

} // namespace Corvane
