#include "Corvane/Site/AddSiteWidget.h"

#include "Corvane/Login/Verification/VerCodeLabel.h"
#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/Login/Widgets/MessageArea.h"
#include "Corvane/Login/Widgets/NoticeFrame.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyLineEdit.h"
#include "widgets/WyTabBars.h"

#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QStackedWidget>

namespace Corvane {

using namespace FormParts;

struct CAddSiteWidget::FieldRow_t
{
    const char* pszName;
    const char* pszMarkName;
    QString strPlaceholder;
    int iWidth;
    int iMaxLength;
    const char* pszPattern = nullptr;
};

namespace {

constexpr QSize DialogSize(800, 500);
constexpr int SideColumnWidth = 210;
constexpr QRect MarkRect(8, 6, 20, 20);
constexpr QSize CodePictureSize(120, FieldHeight);
constexpr qreal PasswordLetterSpacing = 4;

constexpr auto AddressPattern = R"([a-zA-Z0-9.][a-zA-Z0-9.-]{0,61}[a-zA-Z0-9.])";
constexpr auto PortPattern = R"([1-9]\d{0,3}|[1-5]\d{4}|6[0-4]\d{3}|65[0-4]\d{2}|655[0-2]\d|6553[0-5])";

} // namespace

void CAddSiteWidget::InitUI()
{
    auto* pClose = Create<WYGUI::WyGhostButton>(this, "btnClose", {24, 24});
    pClose->SetBackgroundImage(RMX::IconPath("16_navi_close.svg"));
    pClose->setFocusPolicy(Qt::NoFocus);
    pClose->setAutoDefault(false);
    connect(pClose, &QPushButton::clicked, this, &CAddSiteWidget::OnCloseBthClicked);

    QWidget* pLogo = Create<QLabel>(this, "logoLabel", {180, 96});
    Row(this, 0,
        {Column(Create(this, "wgtLeft", {SideColumnWidth, 0}), 0, {pLogo, Stretch}), CreateFields(),
         Column(Create(this, "wgtRight", {SideColumnWidth, 0}), 0,
                {Row(new QWidget(this), 0, {Stretch, pClose}), Stretch}, {0, 20, 20, 0})});
    setFixedSize(DialogSize);
}

QWidget* CAddSiteWidget::CreateFields()
{
    auto* pMode = Create<WYGUI::WyTitleTabBar>(this, "wgtMode", FieldSize);
    pMode->SetIsLogin(true);
    pMode->SetTabSpace(20);
    pMode->AddTab(tr("Normal User"));
    pMode->AddTab(tr("Domain User"));
    m_pMode = pMode;

    m_pSiteName = CreateField({"leSiteName", "frSiteName", tr("Site Name"), ColumnWidth, 20, "[^<>]*"});
    m_pAddress = CreateField({"leIP", "frAddress", tr("Server Address"), 220, 63, AddressPattern});
    m_pPort = CreateField({"lePort", "frPort", tr("Port No."), 148, 5, PortPattern});
    m_pUserName = CreateField({"leUserName", "frUser", tr("Username"), ColumnWidth, 50});
    m_pPassword = CreateField({"leUserPwd", "frPwd", tr("Password"), ColumnWidth, 32});
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pPassword->setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(m_pPassword, &QLineEdit::textChanged, this, &CAddSiteWidget::OnTextChanged);
    m_pAddress->installEventFilter(this);
    m_pPort->installEventFilter(this);
    m_pCodeRow = CreateCodeRow();

    m_pMessage = Create<CMessageArea>(this, "msgWidget");
    m_pOk = Create<WYGUI::WyPushButton>(this, "btnOK", FieldSize);
    m_pOk->setDefault(true);
    connect(m_pOk, &QPushButton::clicked, this, &CAddSiteWidget::OnBtnOkClicked);

    return Column(Create(this, "wgtCenter", {ColumnWidth, 0}), FieldSpacing,
                  {Stretch, m_pMode, m_pSiteName, Row(new QWidget(this), ButtonSpacing, {m_pAddress, m_pPort}),
                   m_pUserName, m_pPassword, m_pCodeRow, Column(new QWidget(this), 8, {m_pMessage, m_pOk}), Stretch});
}

QLineEdit* CAddSiteWidget::CreateField(const FieldRow_t& row)
{
    auto* pField = Create<WYGUI::WyLineEdit>(this, row.pszName, {row.iWidth, FieldHeight});
    pField->setPlaceholderText(row.strPlaceholder);
    pField->setMaxLength(row.iMaxLength);
    pField->setTextMargins(MarkRect.right(), 0, 0, 0);
    if (row.pszPattern)
        pField->setValidator(new QRegularExpressionValidator(QRegularExpression(row.pszPattern), pField));
    Create<NoticeFrame>(pField, row.pszMarkName)->setGeometry(MarkRect);
    connect(pField, &QLineEdit::textEdited, this, [this] {
        ClearMarks();
        ShowMessage({});
    });
    return pField;
}

QWidget* CAddSiteWidget::CreateCodeRow()
{
    m_pCode = CreateField({"leVerCode", "LAB_VERIFICATION", tr("Verification code"), 248, 4, "[A-Za-z0-9]*"});
    auto* pPicture = Create<VerCodeLabel>(this, "labCodeImage", CodePictureSize);
    pPicture->setScaledContents(true);
    pPicture->setToolTip(tr("Click to refresh the verification code."));
    auto* pAgain = Create<WYGUI::WyIconPushButton>(this, "btnCodeImage", CodePictureSize);
    pAgain->SetBackgroundImage(RMX::IconPath("16_input_refresh.svg"));
    pAgain->setText(tr("Get Again"));
    pAgain->setToolTip(pPicture->toolTip());
    connect(pPicture, &VerCodeLabel::clicked, this, &CAddSiteWidget::OnCodeImageClick);
    connect(pAgain, &QPushButton::clicked, this, &CAddSiteWidget::OnCodeImageClick);

    m_pCodePicture = pPicture;
    m_pCodePages = Create<QStackedWidget>(this, "stackedImage", CodePictureSize);
    m_pCodePages->addWidget(pPicture);
    m_pCodePages->addWidget(pAgain);
    return Row(Create(this, "wgtVerification"), ButtonSpacing, {m_pCode, m_pCodePages});
}

void CAddSiteWidget::ShowMessage(const QString& strText)
{
    m_pMessage->ShowMessage(strText);
}

void CAddSiteWidget::SetLoggingIn(bool bLogging)
{
    m_pOk->setText(bLogging ? tr("Logging in...") : tr("OK"));
    if (bLogging)
        setFocus();
    for (QWidget* pInput :
         std::initializer_list<QWidget*>{m_pMode, m_pAddress, m_pPort, m_pUserName, m_pPassword, m_pCode, m_pOk})
        pInput->setDisabled(bLogging);
    m_pSiteName->setDisabled(bLogging || IsEditing());
}

void CAddSiteWidget::SetCodeRowVisible(bool bVisible)
{
    m_pCodeRow->setVisible(bVisible);
    if (bVisible)
        return;
    m_pCode->clear();
    m_pCodePicture->clear();
}

bool CAddSiteWidget::Refuse(QLineEdit* pField, const QString& strText)
{
    ClearMarks();
    pField->findChild<NoticeFrame*>()->SetNotice(true);
    pField->setFocus();
    ShowMessage(strText);
    return false;
}

void CAddSiteWidget::ClearMarks()
{
    for (NoticeFrame* pMark : findChildren<NoticeFrame*>())
        pMark->SetNotice(false);
}

void CAddSiteWidget::OnTextChanged(const QString& strPassword)
{
    // The placeholder keeps the ordinary spacing.
    QFont font = m_pPassword->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, strPassword.isEmpty() ? 0 : PasswordLetterSpacing);
    m_pPassword->setFont(font);
}

bool CAddSiteWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !m_pAddress->hasFocus() && !m_pPort->hasFocus())
        OnServerFieldLeft();
    return QDialog::eventFilter(watched, event);
}

void CAddSiteWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_grabPoint = event->pos();
}

void CAddSiteWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_grabPoint)
        move(event->globalPos() - *m_grabPoint);
}

void CAddSiteWidget::mouseReleaseEvent(QMouseEvent*)
{
    if (std::exchange(m_grabPoint, std::nullopt))
        setFocus();
}

} // namespace Corvane
