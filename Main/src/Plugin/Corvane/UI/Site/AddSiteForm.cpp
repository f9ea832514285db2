#include "Corvane/Site/AddSiteWidget.h"

#include "Corvane/Login/Verification/VerCodeLabel.h"
#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/Login/Widgets/MessageArea.h"
#include "Corvane/Login/Widgets/NoticeFrame.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyLineEdit.h"
#include "widgets/WyTabBars.h"

#include <QBoxLayout>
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
    int iMaxLength = 0; ///< 0 leaves the field's own limit
    const char* pszPattern = nullptr;
    int iRightMargin = 0;
};

namespace {

constexpr QSize DialogSize(800, 500);
constexpr int SideColumnWidth = 210;
constexpr QSize LogoSize(180, 96);
constexpr QSize CloseSize(24, 24);
constexpr QMargins RightMargins(0, 20, 20, 0);
constexpr int FieldsSpacing = 20;
constexpr int PairSpacing = 12;
constexpr int ButtonBlockSpacing = 4;
constexpr int MessageMaxHeight = 64;
constexpr int MessageIconColumnWidth = 32;
constexpr int TextLeftMargin = 36;
constexpr int CodeRightMargin = 20;
constexpr int MarkLeft = 8;
constexpr int MarkSide = 20;
constexpr QSize CodePictureSize(120, FieldHeight);
constexpr qreal PasswordLetterSpacing = 4;

// The fields stand lower while no code row is shown under them.
constexpr QMargins CenterMargins(0, 84, 0, 64);
constexpr QMargins CenterMarginsWithCode(0, 58, 0, 38);

constexpr auto SiteNamePattern = "[^<>]*";
constexpr auto AddressPattern = R"([a-zA-Z0-9\.][a-zA-Z0-9\.-]{0,61}[a-zA-Z0-9\.])";
constexpr auto PortPattern = R"(([1-9]\d{0,3}|[1-5]\d{4}|6[0-4]\d{3}|65[0-4]\d{2}|655[0-2]\d|6553[0-5]))";
constexpr auto CodePattern = "[A-Za-z0-9]*";

enum CodePage_e { CodePicturePage = 0 };

QVBoxLayout* NamedColumn(const char* pszName, int iSpacing, QMargins margins = {})
{
    auto* pLayout = new QVBoxLayout;
    pLayout->setObjectName(pszName);
    pLayout->setSpacing(iSpacing);
    pLayout->setContentsMargins(margins);
    return pLayout;
}

QHBoxLayout* NamedRow(QWidget* parent, const char* pszName, int iSpacing)
{
    auto* pLayout = new QHBoxLayout(parent);
    pLayout->setObjectName(pszName);
    pLayout->setSpacing(iSpacing);
    pLayout->setContentsMargins({});
    return pLayout;
}

} // namespace

void CAddSiteWidget::InitUI()
{
    setFixedSize(DialogSize);
    m_pRoot = Create(this, "wgtRoot", DialogSize);
    Row(this, 0, {m_pRoot});

    auto* pClose = Create<WYGUI::WyGhostButton>(m_pRoot, "btnClose", CloseSize);
    pClose->SetBackgroundImage(RMX::GetSkinPath("Icon", "") + "16_navi_close.svg");
    pClose->setFocusPolicy(Qt::NoFocus);
    pClose->setAutoDefault(false);

    QWidget* pLeft = Column(Create(m_pRoot, "wgtLeft", {SideColumnWidth, 0}), 0,
                            {Create<QLabel>(m_pRoot, "logoLabel", LogoSize), Stretch});
    QWidget* pRight = Column(Create(m_pRoot, "wgtRight", {SideColumnWidth, 0}), 0,
                             {Row(new QWidget(m_pRoot), 0, {Stretch, pClose}), Stretch}, RightMargins);
    QHBoxLayout* pColumns = NamedRow(m_pRoot, "horizontalLayout_4", 0);
    pColumns->addWidget(pLeft);
    pColumns->addWidget(CreateCenter(m_pRoot));
    pColumns->addWidget(pRight);

    SetCodeRowVisible(false);

    m_pOk->setDefault(true);
    m_pCodePages->setCurrentIndex(CodePicturePage);

    connect(pClose, &QPushButton::clicked, this, &CAddSiteWidget::OnCloseBthClicked);
    connect(m_pOk, &QPushButton::clicked, this, &CAddSiteWidget::OnBtnOkClicked);
    for (QLineEdit* pField : {m_pPassword, m_pUserName, m_pSiteName, m_pAddress, m_pPort, m_pCode})
        connect(pField, &QLineEdit::textEdited, this, &CAddSiteWidget::OnTextEdited);
    connect(m_pPassword, &QLineEdit::textChanged, this, &CAddSiteWidget::OnTextChanged);
    m_pRoot->installEventFilter(this);
    for (QWidget* pWatched :
         std::initializer_list<QWidget*>{m_pSiteName, m_pAddress, m_pPort, m_pMode, m_pUserName, m_pPassword})
        pWatched->installEventFilter(this);
    m_pMessage->hide();
}

QWidget* CAddSiteWidget::CreateCenter(QWidget* parent)
{
    auto* pMode = Create<WYGUI::WyTitleTabBar>(parent, "wgtMode", FieldSize);
    pMode->SetIsLogin(true);
    pMode->SetTitleTabBarType(WYGUI::WyTitleTabBar::TitleTabBarType_e::Left);
    pMode->SetTabSpace(20);
    pMode->AddTab(tr("Normal User"));
    pMode->AddTab(tr("Domain User"));
    pMode->setCurrentIndex(0);
    m_pMode = pMode;

    m_pSiteName = CreateField(parent, {"leSiteName", "frSiteName", tr("Site Name"), ColumnWidth, 20, SiteNamePattern});
    m_pAddress = CreateField(parent, {"leIP", "frAddress", tr("Server Address"), 220, 0, AddressPattern});
    m_pPort = CreateField(parent, {"lePort", "frPort", tr("Port No."), 148, 0, PortPattern});
    m_pUserName = CreateField(parent, {"leUserName", "frUser", tr("Username"), ColumnWidth, 50});
    m_pPassword = CreateField(parent, {"leUserPwd", "frPwd", tr("Password"), ColumnWidth, 32});
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pPassword->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_pCodeRow = CreateCodeRow(parent);

    m_pMessage = Create<CMessageArea>(parent, "msgWidget");
    m_pMessage->setMaximumHeight(MessageMaxHeight);
    m_pMessage->IconColumn()->setFixedWidth(MessageIconColumnWidth);
    m_pOk = Create<WYGUI::WyPushButton>(parent, "btnOK", FieldSize);
    m_pOk->setText(tr("OK"));

    QWidget* pCenter = Create(parent, "wgtCenter");
    m_pCenterLayout = NamedColumn("verticalLayout_6", 0, CenterMargins);
    pCenter->setLayout(m_pCenterLayout);
    QVBoxLayout* pFields = NamedColumn("verticalLayout_5", FieldsSpacing);
    m_pCenterLayout->addLayout(pFields);
    m_pCenterLayout->addStretch();

    pFields->addWidget(m_pMode);
    pFields->addWidget(m_pSiteName);
    auto* pServer = new QHBoxLayout;
    pServer->setObjectName("horizontalLayout_3");
    pServer->setSpacing(PairSpacing);
    pServer->addWidget(m_pAddress);
    pServer->addWidget(m_pPort);
    pFields->addLayout(pServer);
    pFields->addWidget(m_pUserName);
    pFields->addWidget(m_pPassword);
    pFields->addWidget(m_pCodeRow);
    QVBoxLayout* pButton = NamedColumn("verticalLayout_4", ButtonBlockSpacing);
    pButton->addWidget(m_pMessage);
    pButton->addWidget(m_pOk);
    pFields->addLayout(pButton);
    return pCenter;
}

QLineEdit* CAddSiteWidget::CreateField(QWidget* parent, const FieldRow_t& row)
{
    auto* pField = Create<WYGUI::WyLineEdit>(parent, row.pszName, {row.iWidth, FieldHeight});
    if (row.pszPattern)
        pField->setValidator(new QRegularExpressionValidator(QRegularExpression(row.pszPattern), pField));
    if (row.iMaxLength > 0)
        pField->setMaxLength(row.iMaxLength);
    pField->setTextMargins(TextLeftMargin, 0, row.iRightMargin, 0);
    pField->setPlaceholderText(row.strPlaceholder);
    auto* pMark = Create<NoticeFrame>(pField, row.pszMarkName);
    pMark->SetNotice(false);
    pMark->SetLight(true);
    pMark->setGeometry(MarkLeft, (FieldHeight - MarkSide) / 2, MarkSide, MarkSide);
    return pField;
}

QWidget* CAddSiteWidget::CreateCodeRow(QWidget* parent)
{
    m_pCode = CreateField(
        parent, {"leVerCode", "LAB_VERIFICATION", tr("Verification code"), 248, 4, CodePattern, CodeRightMargin});
    m_pCode->clear();
    m_pCode->installEventFilter(this);

    m_pCodePages = Create<QStackedWidget>(parent, "stackedImage", CodePictureSize);
    auto* pPicture = Create<VerCodeLabel>(Create(m_pCodePages, "page"), "labCodeImage", CodePictureSize);
    pPicture->setScaledContents(true);
    pPicture->setToolTip(tr("Click to refresh the verification code."));
    auto* pAgain = Create<WYGUI::WyIconPushButton>(Create(m_pCodePages, "page_1"), "btnCodeImage", CodePictureSize);
    pAgain->SetBackgroundImage(RMX::GetSkinPath("Icon", "") + "16_input_refresh.svg");
    pAgain->setText(tr("Get Again"));
    pAgain->setToolTip(pPicture->toolTip());
    m_pCodePages->addWidget(Column(pPicture->parentWidget(), 0, {pPicture}));
    m_pCodePages->addWidget(Column(pAgain->parentWidget(), 0, {pAgain}));
    connect(pPicture, &VerCodeLabel::clicked, this, &CAddSiteWidget::OnCodeImageClick);
    connect(pAgain, &QPushButton::clicked, this, &CAddSiteWidget::OnCodeImageClick);
    m_pCodePicture = pPicture;

    QWidget* pRow = Create(parent, "wgtVerification", FieldSize);
    QHBoxLayout* pLayout = NamedRow(pRow, "horizontalLayout_12", PairSpacing);
    pLayout->addWidget(m_pCode);
    pLayout->addWidget(m_pCodePages);
    return pRow;
}

void CAddSiteWidget::ShowMessage(const QString& strText)
{
    m_pMessage->ShowMessage(strText);
    if (strText.isEmpty())
        update();
}

void CAddSiteWidget::SetLoggingIn(bool bLogging)
{
    m_pOk->setText(bLogging ? tr("Logging in...") : tr("OK"));
    for (QWidget* pInput :
         std::initializer_list<QWidget*>{m_pMode, m_pPassword, m_pUserName, m_pAddress, m_pPort, m_pOk, m_pCode})
        pInput->setDisabled(bLogging);
    // An edited site keeps its name.
    if (!IsEditing())
        m_pSiteName->setDisabled(bLogging);
    if (bLogging)
        m_pRoot->setFocus();
}

void CAddSiteWidget::SetCodeRowVisible(bool bVisible)
{
    m_pCodeRow->setVisible(bVisible);
    m_pCenterLayout->setContentsMargins(bVisible ? CenterMarginsWithCode : CenterMargins);
}

// The marks beside the fields

void CAddSiteWidget::SetNotice(QLineEdit* pField, bool bNotice)
{
    // NoticeFrame polishes itself again, so that the skin can select on the mark.
    pField->findChild<NoticeFrame*>()->SetNotice(bNotice);
}

void CAddSiteWidget::SetUserPwdNotice(bool bUser, bool bPwd)
{
    SetNotice(m_pUserName, bUser);
    SetNotice(m_pPassword, bPwd);
}

bool CAddSiteWidget::Refuse(QLineEdit* pField, const QString& strText, bool bUserMark, bool bPwdMark)
{
    ShowMessage(strText);
    SetUserPwdNotice(bUserMark, bPwdMark);
    pField->setFocus();
    return false;
}

void CAddSiteWidget::OnTextEdited(const QString&)
{
    if (auto* pField = qobject_cast<QLineEdit*>(sender()))
        SetNotice(pField, false);
    ShowMessage({});
}

void CAddSiteWidget::OnTextChanged(const QString& strPassword)
{
    // The placeholder keeps the spacing of the other placeholders.
    QFont font = m_pPassword->font();
    const QFont plain = m_pUserName->font();
    if (strPassword.isEmpty())
        font.setLetterSpacing(plain.letterSpacingType(), plain.letterSpacing());
    else
        font.setLetterSpacing(QFont::AbsoluteSpacing, PasswordLetterSpacing);
    m_pPassword->setFont(font);
}

// Dragging the frameless dialog, and leaving the server fields

bool CAddSiteWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pRoot && FilterRootMouse(event))
        return true;
    const bool bServerField = watched == m_pAddress || watched == m_pPort;
    if ((bServerField || watched == m_pMode) && event->type() == QEvent::MouseButtonRelease)
        m_bDragging = false;
    if (bServerField && event->type() == QEvent::FocusOut && !m_pAddress->hasFocus() && !m_pPort->hasFocus())
        OnServerFieldLeft();
    return QDialog::eventFilter(watched, event);
}

bool CAddSiteWidget::FilterRootMouse(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* pMouse = static_cast<QMouseEvent*>(event);
        if (pMouse->button() != Qt::LeftButton)
            return false;
        m_dragStart = pMouse->globalPos();
        m_bDragging = true;
        return true;
    }
    case QEvent::MouseMove: {
        const auto* pMouse = static_cast<QMouseEvent*>(event);
        if (!m_bDragging || !(pMouse->buttons() & Qt::LeftButton))
            return false;
        move(pos() + pMouse->globalPos() - m_dragStart);
        m_dragStart = pMouse->globalPos();
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (std::exchange(m_bDragging, false))
            m_pRoot->setFocus();
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    default:
        return false;
    }
}

} // namespace Corvane
