/*
 * Builds the title row, a label taking the free width and then the buttons asked for in the flags,
 * and turns mouse events on the bar into moving or maximising the window. A left press stores the
 * grab offset, moves apply it and a release clears it. The maximise button's look is changed only
 * by UpdateMaximizeButton, which WyDialog calls when the window state has changed.
 */
#include "widgets/Dialogs/WyDialogTitle.h"

#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyLabels.h"

#include <QHBoxLayout>
#include <QMouseEvent>

namespace WYGUI {
namespace {

constexpr int TitleHeight = 44;
constexpr QSize ButtonSize(28, 28);

} // namespace

WyDialogTitle::WyDialogTitle(WyDialog* dialog, WyDialog::DialogFlags flags)
    : QFrame(dialog), m_pLabel(new WyElidedLabel(this))
{
    setFixedHeight(TitleHeight);
    m_pLabel->setObjectName("dialogTitleText");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 0, 8, 0);
    row->setSpacing(4);
    row->addWidget(m_pLabel, 1);

    // Carries changes only; WyDialog creates the bar in its constructor, before a title can have
    // been set.
    connect(dialog, &QWidget::windowTitleChanged, m_pLabel, &QLabel::setText);
    if (flags & WyDialog::MinimizeButton)
        connect(AddButton("btnTitleMinimize", "16_navi_minimize.svg", tr("Minimize")), &QPushButton::clicked, dialog,
                &QWidget::showMinimized);
    if (flags & WyDialog::MaximizeButton) {
        m_pMaximize = AddButton("btnTitleMaximize", "16_navi_maximize.svg", tr("Maximize"));
        connect(m_pMaximize, &QPushButton::clicked, this, &WyDialogTitle::ToggleMaximized);
    }
    if (flags & WyDialog::CloseButton)
        connect(AddButton("btnTitleClose", "16_navi_close.svg", tr("Close")), &QPushButton::clicked, dialog,
                [dialog] { dialog->RequestClose(); });
}

// Appends at the right end, so the calls in the constructor fix the order on screen, with close
// last.
WyGhostButton* WyDialogTitle::AddButton(const QString& name, const QString& icon, const QString& tip)
{
    auto* button = new WyGhostButton(this);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setFixedSize(ButtonSize);
    // Keeps these buttons out of the tab order and the focus in the form when one is clicked.
    button->setFocusPolicy(Qt::NoFocus);
    button->SetSubStyle();
    button->SetBackgroundImage(RMX::IconPath(icon));
    layout()->addWidget(button);
    return button;
}

void WyDialogTitle::ToggleMaximized()
{
    // Flips just the maximised bit and keeps the other state bits.
    window()->setWindowState(window()->windowState() ^ Qt::WindowMaximized);
}

void WyDialogTitle::UpdateMaximizeButton()
{
    if (!m_pMaximize)
        return;
    const bool maximized = window()->isMaximized();
    m_pMaximize->SetBackgroundImage(RMX::IconPath(maximized ? "16_navi_restore.svg" : "16_navi_maximize.svg"));
    m_pMaximize->setToolTip(maximized ? tr("Restore") : tr("Maximize"));
}

void WyDialogTitle::mousePressEvent(QMouseEvent* event)
{
    // A press at 510,310 on a window at 500,300 stores 10,10; with the pointer at 610,410 the move
    // then asks for 600,400. A maximised window is not dragged.
    if (event->button() == Qt::LeftButton && !window()->isMaximized())
        m_grabOffset = event->globalPos() - window()->pos();
}

void WyDialogTitle::mouseMoveEvent(QMouseEvent* event)
{
    if (m_grabOffset)
        window()->move(WyPoint::GetDesktopAvailableMovePoint(event->globalPos() - *m_grabOffset, window()));
}

void WyDialogTitle::mouseReleaseEvent(QMouseEvent*)
{
    // If the offset stayed, a later drag with another button would still move the window.
    m_grabOffset.reset();
}

void WyDialogTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Equal minimum and maximum sizes mean a fixed size, which must not be maximised. The
    // MaximizeButton flag plays no part here.
    if (m_bDoubleClickMaximizes && event->button() == Qt::LeftButton
        && window()->minimumSize() != window()->maximumSize())
        ToggleMaximized();
}

} // namespace WYGUI
