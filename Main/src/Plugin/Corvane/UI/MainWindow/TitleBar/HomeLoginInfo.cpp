/*
 * Builds the user pop-up and reports the chosen entry as a type code through one signal. The
 * constructor creates the entries in SetupUi, then gives them icon, text and connection, and
 * applies the style sheet last, once the object names are final. SetLoginInfo fills in user and
 * server afterwards. The click slots all go through Choose, which hides the panel before it emits.
 * Showing and hiding the panel also sets and clears its flag in the global info.
 */
#include "Corvane/MainWindow/TitleBar/HomeLoginInfo.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "Corvane/MainWindow/TitleBar/LoginInfoButton.h"
#include "Corvane/Startup/StartParam.h"
#include "facade/GlobalInfo.h"
#include "facade/QCommon.h"
#include "widgets/Skin.h"

#include <QLayout>

namespace Corvane {

using namespace FormParts;

namespace {

// The height is exactly what five entries need: 5 * 32, plus 4 gaps of 4, plus margins of 4 + 4,
// is 184. Without the password entry 148 are needed, so the 152 for domain users leaves 4 over.
constexpr QSize PanelSize(240, 184);
constexpr int DomainUserPanelHeight = 152;
constexpr int EntrySpacing = 4;
constexpr QMargins EntryMargins(4, 4, 4, 4);
constexpr int EntryHeight = 32;

// Every entry: icon left, top, right, bottom, then where the text starts.
constexpr int IconLeftMargin = 8;
constexpr int TopMargin = 0;
constexpr int RightMargin = 10;
constexpr int BottomMargin = 0;
constexpr int TextLeftMargin = 32;
constexpr QSize EntryIconSize(20, 20);

void ConfigureEntry(CLoginInfoButton* pEntry, const char* pszIcon)
{
    // One icon serves all three looks, so hover and press show in the ground colour alone.
    const QString strIcon = RMX::GetSkinPath("Icon", "") + pszIcon;
    pEntry->SetIconPaths(strIcon, strIcon, strIcon, EntryIconSize);
    pEntry->SetContentMargins(IconLeftMargin, TopMargin, RightMargin, BottomMargin, TextLeftMargin);
}

} // namespace

CHomeLoginInfo::CHomeLoginInfo(QWidget* parent) : QWidget(parent)
{
    SetupUi();
    // Replaces the name "btnUser" from SetupUi. A style sheet selector by object name has to use
    // this one.
    btnUserName->setObjectName("btnUserName");

    ConfigureEntry(btnUserName, "20_general_user.svg");
    btnUserName->ResetState();

    ConfigureEntry(btnServerIP, "20_general_server.svg");
    btnServerIP->SetLinkStyle(true);
    btnServerIP->ResetState();
    const Vicore::CGlobalInfo& global = Vicore::CGlobalInfo::Instance();
    // With an EXP server the entry still shows the server but is disabled: no click is connected,
    // and it keeps its normal look under the pointer.
    if (!global.IsEXPServer()) {
        btnServerIP->setCursor(Qt::PointingHandCursor);
        connect(btnServerIP, &QPushButton::clicked, this, &CHomeLoginInfo::OnBtnServerIPClicked);
    } else {
        btnServerIP->setEnabled(false);
    }

    SetTextAndTip(btnEditPassword, tr("Change Password"));
    ConfigureEntry(btnEditPassword, "20_general_password.svg");
    btnEditPassword->ResetState();
    connect(btnEditPassword, &QPushButton::clicked, this, &CHomeLoginInfo::OnBtnEditPasswordClicked);
    // Read once, at construction. The panel and the inner widget both shrink, since hiding the
    // entry alone would leave the fixed height at 184.
    if (global.IsDomainUser()) {
        setFixedHeight(DomainUserPanelHeight);
        widget->setFixedHeight(DomainUserPanelHeight);
        btnEditPassword->hide();
    }

    SetTextAndTip(btnLogout, tr("Log Out"));
    ConfigureEntry(btnLogout, "20_general_leave.svg");
    btnLogout->ResetState();
    connect(btnLogout, &QPushButton::clicked, this, &CHomeLoginInfo::OnBtnLogoutClicked);

    SetTextAndTip(btnAbout, tr("About"));
    ConfigureEntry(btnAbout, "20_general_about.svg");
    // ResetState also clears the red dot, so it has to come before the patch check that may set
    // it.
    btnAbout->ResetState();
    connect(btnAbout, &QPushButton::clicked, this, &CHomeLoginInfo::OnBtnAboutClicked);
    if (!IsClientPatchCurrent())
        btnAbout->SetRedDotVisible(true);

    setObjectName("CHomeLoginInfo");
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CHomeLoginInfo::SetupUi()
{
    setFixedSize(PanelSize);
    widget = Create(this, "widget");
    Row(this, 0, {widget})->layout()->setObjectName("horizontalLayout_2");

    const auto entry = [this](const char* pszName, bool bFocus) {
        auto* pEntry = Create<CLoginInfoButton>(widget, pszName);
        pEntry->setMinimumSize(0, EntryHeight);
        // The height is pinned to 32 while the width stays free, so that the column layout decides
        // it.
        pEntry->setMaximumSize(QWIDGETSIZE_MAX, EntryHeight);
        if (!bFocus)
            pEntry->setFocusPolicy(Qt::NoFocus);
        return pEntry;
    };
    btnUserName = entry("btnUser", true);
    btnServerIP = entry("btnServerIP", true);
    btnEditPassword = entry("btnEditPassword", false);
    btnLogout = entry("btnLogout", false);
    btnAbout = entry("btnAbout", false);
    Column(widget, EntrySpacing, {btnUserName, btnServerIP, btnEditPassword, btnLogout, btnAbout}, EntryMargins)
        ->layout()
        ->setObjectName("verticalLayout_2");
}

void CHomeLoginInfo::SetLoginInfo(const QString& strUser, const QString& strServer)
{
    // The entries take their width from the layouts, which a panel not yet shown has not run.
    ensurePolished();
    // Outer layout first: it sizes `widget`, whose own layout then passes that width on to the
    // entries. In the other order the name would be fitted to an old width.
    layout()->activate();
    widget->layout()->activate();

    // The name is fitted to the entry's width; the tool tip keeps it whole.
    btnUserName->setToolTip(WYGUI::PlainToolTip(strUser));
    QString strFitted;
    RMX::QCommon::GetSuitableText(QFontMetrics(btnUserName->font()), btnUserName->width(), strUser, strFitted);
    btnUserName->setText(strFitted);
    SetTextAndTip(btnServerIP, strServer);
}

void CHomeLoginInfo::UpdatePatchState()
{
    // The setter does not repaint, so a panel already on screen shows the change at its next
    // paint.
    btnAbout->SetRedDotVisible(!IsClientPatchCurrent());
}

// The entries

void CHomeLoginInfo::Choose(HomeLoginEntry_e eEntry)
{
    // The panel is a pop-up that holds the mouse: the dialog that follows would not get it.
    hide();
    // hide() has already run hideEvent here, so the pop-up flag is off before a receiver opens
    // anything.
    emit sgnHomeLoginWidgetClicked(static_cast<int>(eEntry));
}

void CHomeLoginInfo::OnBtnServerIPClicked()
{
    Choose(HomeLoginEntry_e::Server);
}

void CHomeLoginInfo::OnBtnLockUserClicked()
{
    Choose(HomeLoginEntry_e::Lock);
}

void CHomeLoginInfo::OnBtnEditPasswordClicked()
{
    Choose(HomeLoginEntry_e::ChangePassword);
}

void CHomeLoginInfo::OnBtnLogoutClicked()
{
    Choose(HomeLoginEntry_e::LogOut);
}

void CHomeLoginInfo::OnBtnHelpClicked()
{
    Choose(HomeLoginEntry_e::Help);
}

void CHomeLoginInfo::OnBtnAboutClicked()
{
    Choose(HomeLoginEntry_e::About);
}

// Pairs with hideEvent: a change to one needs the same change in the other, or the flag stays set
// after the panel has gone.
void CHomeLoginInfo::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Vicore::CGlobalInfo::Instance().SetPopWidgetTypes(Vicore::PopWidget::UserPanel, true);
}

void CHomeLoginInfo::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    Vicore::CGlobalInfo::Instance().SetPopWidgetTypes(Vicore::PopWidget::UserPanel, false);
}

} // namespace Corvane
