/*
 * Adds a footer with up to three standard buttons to a WyDialog. The constructor makes the
 * requested ones through AddButton, and the setters skip a button that was not made. Other and OK
 * only emit their signals and leave closing to the listener, while Cancel rejects the dialog if
 * nobody listens.
 */
#include "widgets/WyCustomDialog.h"

#include "widgets/WyButtons.h"

#include <QHBoxLayout>
#include <QMetaMethod>

namespace WYGUI {
namespace {

constexpr int FooterHeight = 56;
constexpr QSize MinButtonSize(80, 32);

} // namespace

WyCustomDialog::WyCustomDialog(StandardButtons buttons, QWidget* parent, DialogFlags flags)
    : WyDialog(parent, flags), m_pFooter(new QWidget(this))
{
    m_pFooter->setObjectName("dialogFooter");
    m_pFooter->setFixedHeight(FooterHeight);
    auto* row = new QHBoxLayout(m_pFooter);
    row->setContentsMargins(20, 0, 20, 0);
    row->setSpacing(12);

    if (buttons & Other)
        connect(AddButton(Other, new WySubPushButton, "btnDialogOther"), &QPushButton::clicked, this,
                &WyCustomDialog::SignalOtherButtonClicked);
    // Added whether or not Other exists, so OK and Cancel stay at the right edge.
    row->addStretch();
    if (buttons & Ok) {
        connect(AddButton(Ok, new WyPushButton(tr("OK")), "btnDialogOk"), &QPushButton::clicked, this,
                &WyCustomDialog::SignalOkButtonClicked);
        GetButton(Ok)->setDefault(true);
    }
    if (buttons & Cancel)
        connect(AddButton(Cancel, new WySubPushButton(tr("Cancel")), "btnDialogCancel"), &QPushButton::clicked, this,
                &WyCustomDialog::OnCancelClicked);

    AddFooter(m_pFooter);
    m_pFooter->setHidden(m_buttons.isEmpty());
}

QPushButton* WyCustomDialog::AddButton(StandardButton_e id, QPushButton* button, const QString& name)
{
    button->setObjectName(name);
    button->setMinimumSize(MinButtonSize);
    // Without auto-default, Enter on a focused Other button goes to the default button, and
    // QDialog does not pick Other as the default by itself.
    button->setAutoDefault(id != Other);
    // Appends to the row, so the order of the calls is the order on screen.
    m_pFooter->layout()->addWidget(button);
    m_buttons.insert(id, button);
    return button;
}

void WyCustomDialog::OnCancelClicked()
{
    // A connected listener takes over the decision: the dialog then stays open until the listener
    // closes it.
    if (isSignalConnected(QMetaMethod::fromSignal(&WyCustomDialog::SignalCancelButtonClicked)))
        emit SignalCancelButtonClicked();
    else
        reject();
}

void WyCustomDialog::SetButtonText(StandardButton_e button, const QString& text)
{
    if (QPushButton* widget = GetButton(button))
        widget->setText(text);
}

void WyCustomDialog::SetButtonEnable(StandardButton_e button, bool enable)
{
    if (QPushButton* widget = GetButton(button))
        widget->setEnabled(enable);
}

void WyCustomDialog::SetButtonVisible(StandardButton_e button, bool visible)
{
    if (QPushButton* widget = GetButton(button))
        widget->setVisible(visible);
}

void WyCustomDialog::showEvent(QShowEvent* event)
{
    // The buttons were made before the form, but the keyboard should reach them after it.
    QWidget* last = nullptr;
    QWidget* first = nullptr;
    // The focus chain is a ring, so the walk ends on coming back to the dialog. Hidden or disabled
    // fields still count for last, since they may become usable later, but not for first.
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        // A widget with a focus proxy passes its focus on, so it is no stop of its own.
        const bool focusable = (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
        if (!focusable || !GetCentralWidget()->isAncestorOf(widget))
            continue;
        last = widget;
        if (!first && widget->isEnabled() && widget->isVisibleTo(this))
            first = widget;
    }
    for (const StandardButton_e id : {Other, Ok, Cancel}) {
        // exchange returns the previous link and stores the button as the next one. With a form
        // ending in an edit field and buttons OK and Cancel, this links the field to OK, then OK
        // to Cancel. A form without a focusable field leaves last null and the order untouched.
        if (last && GetButton(id))
            setTabOrder(std::exchange(last, GetButton(id)), GetButton(id));
    }
    // A field that was given the focus before the dialog was shown keeps it.
    if (first && !focusWidget())
        first->setFocus();
    WyDialog::showEvent(event);
}

} // namespace WYGUI
