/*
 * Builds a row of four buttons, swaps and enables them as the search state changes, and turns
 * clicks into signals that carry the play mode. The host supplies the facade, session, device and
 * play rights, and moves the bar between states through the setters. OnBtnClicked finds the
 * clicked button by its object name, and MayStart decides whether a search may begin. m_iState
 * records the mode, while the buttons' visibility and enabled flags are set separately, so some
 * setters change one without the other.
 */
#include "MonitorUI/UI/VideoPlayer/FyndraBar/FyndraBar.h"

#include "api/group/GroupManager.h"
#include "api/user/UserManager.h"
#include "base/Log.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyMessageNotify.h"

#include <QHBoxLayout>
#include <QIcon>

namespace MonitorUI {

namespace {

constexpr int Spacing = 12;
constexpr QSize FyndraBtnSize(102, 32);
constexpr QSize SmallBtnSize(20, 20);

/// The pictures of a plain button, by state, from the files "<name>-n.svg" and so on.
void SetStateIcons(QAbstractButton* pButton, const QString& strName)
{
    const auto path = [&](const char* szState) {
        // For the name "ExitFyndra" and the state "h" this gives "ExitFyndra-h.svg".
        return RMX::GetSkinPath("MonitorUI/Fyndra", QString("%1-%2.svg").arg(strName, szState));
    };
    QIcon icon(path("n"));
    icon.addFile(path("h"), {}, QIcon::Active);
    icon.addFile(path("p"), {}, QIcon::Selected);
    icon.addFile(path("d"), {}, QIcon::Disabled);
    pButton->setIcon(icon);
    pButton->setIconSize(SmallBtnSize);
}

} // namespace

CFyndraBar::CFyndraBar(QWidget* pParent) : QWidget(pParent)
{
    if (!layout()) {
        m_pLayout = new QHBoxLayout(this);
        m_pLayout->setContentsMargins(0, 0, 0, 0);
        m_pLayout->setSpacing(Spacing);
        m_pBtnFyndra = new WYGUI::WyIconPushButton(this);
        m_pBtnManual = new WYGUI::WyGhostButton(this);
        m_pBtnExitFyndra = new QPushButton(this);
        m_pBtnFyndraManual = new QPushButton(this);
        m_pBtnFyndra->setObjectName("BTN_FYNDRA");
        m_pBtnManual->setObjectName("BTN_MANU");
        m_pBtnExitFyndra->setObjectName("BTN_EXITFYNDRA");
        m_pBtnFyndraManual->setObjectName("BTN_FYNDRAMANU");
        // The casts give the list one element type; the four buttons are of different classes.
        for (QWidget* pButton : {static_cast<QWidget*>(m_pBtnFyndra), static_cast<QWidget*>(m_pBtnManual),
                                 static_cast<QWidget*>(m_pBtnExitFyndra), static_cast<QWidget*>(m_pBtnFyndraManual)})
            m_pLayout->addWidget(pButton);
        // The keys must match the object names set above, because OnBtnClicked ignores a sender
        // whose name is not found here.
        m_btnIds = {{"BTN_FYNDRA", Btn_Fyndra},
                    {"BTN_EXITFYNDRA", Btn_ExitFyndra},
                    {"BTN_MANU", Btn_Manual},
                    {"BTN_FYNDRAMANU", Btn_FyndraManual}};
    }

    m_pBtnFyndra->setFixedSize(FyndraBtnSize);
    m_pBtnFyndra->setText(tr("Fyndra"));
    m_pBtnFyndra->setToolTip(tr("Fyndra"));
    m_pBtnFyndra->SetBackgroundImage(RMX::IconPath("20_general_fyndra.svg"));
    m_pBtnManual->setFixedSize(SmallBtnSize);
    m_pBtnManual->setToolTip(tr("Draw Rectangle on Image"));
    m_pBtnManual->SetBackgroundImage(RMX::GetSkinPath("MonitorUI/Fyndra", "ManuSearch-n.svg"));
    m_pBtnManual->SetCanDrawBorder(false);
    m_pBtnExitFyndra->setFixedSize(SmallBtnSize);
    m_pBtnExitFyndra->setToolTip(tr("Exit Fyndra"));
    SetStateIcons(m_pBtnExitFyndra, "ExitFyndra");
    m_pBtnFyndraManual->setFixedSize(SmallBtnSize);
    m_pBtnFyndraManual->setToolTip(tr("Fyndra Draw Rectangle on Image"));
    SetStateIcons(m_pBtnFyndraManual, "FyndraManuSearch");
    for (const int iId : {Btn_Fyndra, Btn_Manual, Btn_ExitFyndra, Btn_FyndraManual}) {
        QAbstractButton* pButton = Button(iId);
        pButton->setCursor(Qt::PointingHandCursor);
        // A click does not take the focus, as with the library's buttons: a button that hides itself when clicked
        // would pass it on to the next button of the bar, which then shows as focused.
        pButton->setFocusPolicy(Qt::TabFocus);
        connect(pButton, &QAbstractButton::clicked, this, &CFyndraBar::OnBtnClicked);
    }
    m_pBtnExitFyndra->hide();
    // The buttons start disabled, until the host reports play rights or enables them itself.
    SetFyndraDefaultState();

    setObjectName("CFyndraBar");
    RMX::ApplyStyleSheet(this, "MonitorUI/Fyndra");
}

// Returns null for an id that is not one of the four, so a caller with an id from elsewhere must
// check the result.
QAbstractButton* CFyndraBar::Button(int iId) const
{
    switch (iId) {
    case Btn_Fyndra:
        return m_pBtnFyndra;
    case Btn_ExitFyndra:
        return m_pBtnExitFyndra;
    case Btn_Manual:
        return m_pBtnManual;
    case Btn_FyndraManual:
        return m_pBtnFyndraManual;
    default:
        return nullptr;
    }
}

void CFyndraBar::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager)
{
    // A null manager is ignored and the earlier one stays; ResetInterfaceSetManager is the way to
    // drop it.
    if (pManager)
        m_pFacade = pManager;
}

void CFyndraBar::SetSessionID(int iSessionId)
{
    // The id is not stored without a facade, so SetInterfaceSetManager has to be called before
    // this.
    if (!m_pFacade)
        return;
    m_iSessionId = iSessionId;
    UpdateFyndraBtn();
}

// Layouts

void CFyndraBar::SetFyndraDefaultState()
{
    if (!m_pBtnFyndra || !m_pBtnManual || !m_pBtnExitFyndra || !m_pBtnFyndraManual) {
        KLOG_ERROR("SetFyndraDefaultState btn is null");
        return;
    }
    // Changes the buttons alone: m_iState and the visibility of the plain drawing button stay as
    // they were.
    m_pBtnFyndra->setVisible(m_bShowFyndraBtn);
    m_pBtnExitFyndra->hide();
    m_pBtnFyndra->setEnabled(false);
    m_pBtnManual->setEnabled(false);
    m_pBtnFyndraManual->hide();
    m_pBtnFyndraManual->setEnabled(false);
}

void CFyndraBar::SwitchFyndraState(bool bSearching)
{
    if (!m_pBtnManual || !m_pBtnFyndra || !m_pBtnFyndraManual || !m_pBtnExitFyndra) {
        KLOG_ERROR("SwitchFyndraState btn is null");
        return;
    }
    // Each state shows one button of each pair: start or exit, and the plain drawing button or the
    // one for a running search.
    if (bSearching) {
        m_iState = State_Searching;
        m_pBtnFyndra->hide();
        m_pBtnExitFyndra->show();
        m_pBtnManual->hide();
        m_pBtnManual->setEnabled(false);
        m_pBtnFyndraManual->show();
        // Visible but unusable until SetFyndraManualState(true) or SetManualBtnEnabled(true)
        // enables it.
        m_pBtnFyndraManual->setEnabled(false);
    } else {
        m_iState = State_Idle;
        m_pBtnFyndra->setVisible(m_bShowFyndraBtn);
        m_pBtnExitFyndra->hide();
        m_pBtnManual->show();
        // The plain drawing button is enabled here whatever m_iRights says, while the start button
        // keeps its enabled state; callers set that themselves.
        m_pBtnManual->setEnabled(true);
        m_pBtnFyndraManual->hide();
        m_pBtnFyndraManual->setEnabled(false);
    }
}

void CFyndraBar::UpdateBtnState(int iRights)
{
    if (!m_pBtnManual || !m_pBtnFyndra || !m_pBtnFyndraManual) {
        KLOG_ERROR("UpdateBtnState btn is null");
        return;
    }
    // Kept because SetSessionID and showEvent refresh the start button later from this value.
    m_iRights = iRights;
    if (iRights != 0) {
        UpdateFyndraBtn();
        m_pBtnManual->setEnabled(true);
    } else {
        m_pBtnFyndra->setEnabled(false);
        m_pBtnManual->setEnabled(false);
    }
}

void CFyndraBar::UpdateFyndraBtn()
{
    // Without a facade or user manager the start button keeps its present state, even if the
    // rights are not 0.
    if (!m_pFacade || !m_pFacade->GetUserManager() || !m_pBtnFyndra)
        return;
    m_pBtnFyndra->setToolTip("Fyndra");
    m_pBtnFyndra->setEnabled(m_iRights != 0);
}

void CFyndraBar::SetManualMode(bool bManual)
{
    if (!m_pBtnFyndra)
        return;
    // Must come first: it sets the state to idle and shows the plain buttons, so a later call
    // would wipe out State_Drawing.
    SwitchFyndraState(false);
    m_iState = bManual ? State_Drawing : State_Idle;
    // A search cannot be started while a rectangle is being drawn.
    m_pBtnFyndra->setEnabled(!bManual);
}

void CFyndraBar::SetFyndraManualState(bool bOn)
{
    // False does nothing; SwitchFyndraState is what leaves this state.
    if (!bOn || !m_pBtnManual || !m_pBtnFyndra || !m_pBtnFyndraManual || !m_pBtnExitFyndra)
        return;
    m_iState = State_SearchDrawing;
    m_pBtnFyndra->hide();
    m_pBtnExitFyndra->show();
    // Disabled but not hidden here; SwitchFyndraState(true) does the hiding.
    m_pBtnManual->setEnabled(false);
    m_pBtnFyndraManual->show();
    m_pBtnFyndraManual->setEnabled(true);
}

void CFyndraBar::SetFyndraEnabled(bool bEnabled)
{
    // False is ignored. True also returns the bar to idle, unlike SetFyndraBtnEnabled, which sets
    // the button both ways and leaves the state alone.
    if (!bEnabled)
        return;
    if (m_pBtnFyndra) {
        m_pBtnFyndra->setEnabled(true);
        m_pBtnFyndra->setToolTip(tr("Fyndra"));
    }
    SwitchFyndraState(false);
}

void CFyndraBar::SetFyndraBtnEnabled(bool bEnabled)
{
    if (m_pBtnFyndra)
        m_pBtnFyndra->setEnabled(bEnabled);
}

void CFyndraBar::SetDrawRectBtnEnabled(bool bEnabled)
{
    if (m_pBtnManual)
        m_pBtnManual->setEnabled(bEnabled);
}

void CFyndraBar::SetManualBtnEnabled(bool bEnabled)
{
    if (m_pBtnFyndraManual)
        m_pBtnFyndraManual->setEnabled(bEnabled);
}

void CFyndraBar::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    // Applies the stored rights again, which replaces a value set through SetFyndraBtnEnabled
    // while the bar was hidden.
    UpdateFyndraBtn();
}

// Clicks

void CFyndraBar::OnBtnClicked()
{
    // sender() is null when the slot is called directly instead of by a signal; such a call does
    // nothing.
    const QObject* pSender = sender();
    const auto id = pSender ? m_btnIds.find(pSender->objectName()) : m_btnIds.end();
    if (id == m_btnIds.end())
        return;

    switch (id.value()) {
    case Btn_Fyndra:
        // MayStart runs before the signal's arguments are formed, so the device analysis flag it
        // sets already counts here. The device id stays empty without that flag. The click itself
        // does not change m_iState; the host does so through SwitchFyndraState(true).
        if (m_pBtnFyndra && MayStart())
            emit sgnStartFyndra(m_iPlayMode, m_bDeviceAnalysis ? QString::fromStdString(m_strDeviceId) : QString());
        return;
    case Btn_ExitFyndra:
        if (m_pBtnExitFyndra) {
            // Switched before the signal, so that a listener already finds the bar idle.
            SwitchFyndraState(false);
            emit sgnExitFyndra(m_iPlayMode);
        }
        return;
    case Btn_Manual:
        // A second click while drawing is ignored. The state is set before the signal, so a
        // listener that calls SetManualMode(false) has the last word.
        if (m_iState != State_Drawing) {
            m_iState = State_Drawing;
            m_pBtnFyndra->setEnabled(false);
            emit sgnManualBtnClicked(m_iPlayMode);
        }
        return;
    case Btn_FyndraManual:
        if (m_iState != State_SearchDrawing) {
            m_iState = State_SearchDrawing;
            emit sgnFyndraManualBtnClicked(m_iPlayMode);
        }
        return;
    default:
        return;
    }
}

// Outside device mode a search may start at once. In device mode the current device must offer
// quick target search itself; otherwise the user gets a notice and no search starts. A missing
// user manager or group refuses silently.
bool CFyndraBar::MayStart()
{
    UserLogical::IUserManager* pUsers = m_pFacade ? m_pFacade->GetUserManager() : nullptr;
    if (!pUsers)
        return false;
    if (Vicore::CGlobalInfo::Instance().GetFeatureAnalyzeMode(pUsers->GetSessionId())
        != Vicore::FeatureAnalyzeMode::Device)
        return true;

    GroupLogical::IGroupManager* pGroups = m_pFacade->GetGroupManager();
    // -1 means that SetSessionID stored no session, and the user's own session is used instead.
    const auto pGroup =
        pGroups ? pGroups->GetGroup(m_iSessionId == -1 ? pUsers->GetSessionId() : m_iSessionId) : nullptr;
    if (!pGroup)
        return false;

    GroupLogical::DeviceInfo_t device;
    // m_strDeviceId may hold a device code or a channel id, so the channel lookup follows when the
    // code is not found.
    if (!pGroup->GetDevInfoByCode(m_strDeviceId, device))
        pGroup->GetDevInfoByChnID(m_strDeviceId, device);
    if (device.HasCapability(GroupLogical::DeviceCapability::QuickTargetSearch)) {
        m_bDeviceAnalysis = true;
        return true;
    }
    WYGUI::WyMessageNotify::Instance().AddTextNotification(
        tr("Currently in device comparison mode. If you want to use Fyndra central intelligence comparison, please go "
           "to System Parameters to enable Fyndra Central Intelligence Comparison."));
    return false;
}

} // namespace MonitorUI
