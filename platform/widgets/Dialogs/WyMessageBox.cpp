/*
 * Builds a message box of fixed width with an icon, a plain-text message and a row of buttons, and
 * turns the way it closes into Ok or Cancel. The static calls lead into one another: Confirm asks
 * for OkCancel, the shorter ShowInformation picks the icon, and the longer one builds the box,
 * adds the buttons and runs it. A clicked button passes its own result to done(), which ends
 * exec().
 */
#include "widgets/WyMessageBox.h"

#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>

namespace WYGUI {
namespace {

constexpr int BoxWidth = 460;
constexpr QSize MinButtonSize(80, 32);

// The enumerator's number is the index into Names, so both must stay in the same order: a value of
// 2 loads 36_bigprompt_warning.svg.
QPixmap IconPixmap(WyMessageBox::Icon_e icon)
{
    constexpr const char* Names[] = {"info", "question", "warning", "error", "success"};
    return SkinPixmap(RMX::IconPath(QStringLiteral("36_bigprompt_%1.svg").arg(Names[static_cast<int>(icon)])));
}

} // namespace

WyMessageBox::WyMessageBox(QWidget* parent, Icon_e icon, const QString& text) : WyDialog(parent), m_pText(new QLabel)
{
    auto* picture = new QLabel;
    picture->setPixmap(IconPixmap(icon));
    m_pText->setObjectName("msgbox_label");
    m_pText->setTextFormat(Qt::PlainText);
    m_pText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pText->setWordWrap(true);
    m_pText->setText(text);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    // The stretch comes before the buttons, so they gather at the right edge in the order
    // AddButton gets them.
    buttons->addStretch();
    m_pButtonRow = buttons;

    auto* grid = new QGridLayout(GetCentralWidget());
    grid->setContentsMargins(24, 24, 20, 16);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(24);
    grid->setColumnStretch(1, 1);
    grid->addWidget(picture, 0, 0, Qt::AlignTop);
    grid->addWidget(m_pText, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
}

QPushButton* WyMessageBox::AddButton(QPushButton* button, const QString& name, DialogCode result)
{
    button->setObjectName(name);
    button->setMinimumSize(MinButtonSize);
    m_pButtonRow->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    return button;
}

QString WyMessageBox::GetText() const
{
    return m_pText->text();
}

WyMessageBox::StandardButton_e WyMessageBox::ShowInformation(QWidget* parent, const QString& title, const QString& text,
                                                             StandardButton_e buttons)
{
    return ShowInformation(parent, buttons & Cancel ? Icon_e::Warning : Icon_e::Information, title, text, buttons);
}

WyMessageBox::StandardButton_e WyMessageBox::ShowInformation(QWidget* parent, Icon_e icon, const QString& title,
                                                             const QString& text, StandardButton_e buttons,
                                                             const QString& okText, const QString& cancelText)
{
    // On the heap, because the parent may be deleted while the box runs its own event loop.
    const QPointer<WyMessageBox> box = new WyMessageBox(parent, icon, text);
    box->SetTitle(title);
    if (buttons & Ok)
        box->AddButton(new WyPushButton(okText.isEmpty() ? tr("OK") : okText), "MsgBtnOk", Accepted)->setDefault(true);
    if (buttons & Cancel)
        box->AddButton(new WySubPushButton(cancelText.isEmpty() ? tr("Cancel") : cancelText), "MsgBtnCancel", Rejected);
    // Style and buttons must be in place before the height is measured, since fonts and paddings
    // decide how the text wraps at 460 pixels.
    box->ensurePolished();
    box->setFixedSize(BoxWidth, box->heightForWidth(BoxWidth));

    // A result other than Accepted counts as Cancel, even in a box that offers just Ok. If the
    // parent took the box with it, exec() yields Rejected and the delete below meets a null
    // pointer, which does nothing.
    const bool accepted = box->exec() == Accepted;
    delete box;
    return accepted ? Ok : Cancel;
}

bool WyMessageBox::Confirm(QWidget* parent, const QString& title, const QString& text)
{
    return ShowInformation(parent, title, text, OkCancel) == Ok;
}

} // namespace WYGUI
