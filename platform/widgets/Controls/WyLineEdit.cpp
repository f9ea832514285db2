/*
 * Adds rule checks and an optional clear button to QLineEdit, and builds a password, a search and
 * a number field on that base. A change of text runs CheckRules() and then refreshes the clear
 * button. The search field turns its button, Return, the clear button and emptying by hand into
 * one signal that carries the current text. The number field clamps its text when the range
 * changes or the focus leaves, and keeps room at the right for a box of units.
 */
#include "widgets/WyLineEdit.h"

#include "widgets/Skin.h"
#include "widgets/WyComboBox.h"

#include <QAction>
#include <QIntValidator>
#include <QKeyEvent>

namespace WYGUI {

WyLineEdit::WyLineEdit(QWidget* parent) : QLineEdit(parent), WyTextRules(this)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        CheckRules(text);
        UpdateClearButton();
    });
}

void WyLineEdit::SetClearButtonVisible(bool visible)
{
    // Dropping the old action first means repeated calls leave at most one button, and the pointer
    // is null while there is none.
    delete std::exchange(m_pClearAction, nullptr);
    if (!visible)
        return;

    m_pClearAction = addAction(QIcon(RMX::IconPath("16_input_cross.svg")), TrailingPosition);
    m_pClearAction->setToolTip(tr("Clear"));
    connect(m_pClearAction, &QAction::triggered, this, [this] {
        setText({});
        emit SignalClearBtnClicked();
    });
    UpdateClearButton();
}

void WyLineEdit::UpdateClearButton()
{
    if (m_pClearAction)
        m_pClearAction->setVisible(!text().isEmpty() && !isReadOnly());
}

WyPasswordEdit::WyPasswordEdit(QWidget* parent) : WyLineEdit(parent), m_pRevealAction(new QAction(this))
{
    SetRevealed(false);
    addAction(m_pRevealAction, TrailingPosition);
    connect(m_pRevealAction, &QAction::triggered, this, [this] { SetRevealed(echoMode() != Normal); });
}

void WyPasswordEdit::hideEvent(QHideEvent* event)
{
    // Masks the text again, so that a field hidden while readable is not readable when it is next
    // shown.
    SetRevealed(false);
    WyLineEdit::hideEvent(event);
}

void WyPasswordEdit::SetRevealed(bool revealed)
{
    setEchoMode(revealed ? Normal : Password);
    m_pRevealAction->setIcon(QIcon(RMX::IconPath(revealed ? "16_input_eye_on.svg" : "16_input_eye_off.svg")));
    m_pRevealAction->setToolTip(revealed ? tr("Hide Password") : tr("Show Password"));
}

WySearchEdit::WySearchEdit(QWidget* parent) : WyLineEdit(parent)
{
    setPlaceholderText(tr("Search"));
    QAction* search = addAction(QIcon(RMX::IconPath("16_input_search.svg")), TrailingPosition);
    search->setToolTip(tr("Search"));
    SetClearButtonVisible(true);

    connect(search, &QAction::triggered, this, &WySearchEdit::Search);
    // The clear button empties the field with setText(), which emits no textEdited, so the
    // connection below would miss it.
    connect(this, &WyLineEdit::SignalClearBtnClicked, this, &WySearchEdit::Search);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.isEmpty())
            Search();
    });
}

void WySearchEdit::keyPressEvent(QKeyEvent* event)
{
    // Return stops here, or it would also press the dialog's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Search();
    else
        WyLineEdit::keyPressEvent(event);
}

void WySearchEdit::Search()
{
    emit SignalSearchBtnClicked(text());
}

WyNumberLineEdit::WyNumberLineEdit(QWidget* parent)
    : WyLineEdit(parent), m_pUnits(new WyComboBox(this)), m_pValidator(new QIntValidator(0, INT_MAX, this))
{
    // ClampNumber() converts with toLongLong() and QString::number(), which use the C locale, so
    // the validator has to read digits the same way.
    m_pValidator->setLocale(QLocale::c());
    setValidator(m_pValidator);
    m_pUnits->setObjectName("units");
    m_pUnits->setCursor(Qt::ArrowCursor);
    m_pUnits->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pUnits->hide();
    connect(m_pUnits, qOverload<int>(&QComboBox::currentIndexChanged), this, &WyNumberLineEdit::sgnCurrentIndexChanged);
}

void WyNumberLineEdit::setUnits(const QStringList& texts, const QList<int>& values)
{
    m_pUnits->clear();
    // A text without a matching value gets 0 from values.value().
    for (int index = 0; index < texts.size(); ++index)
        m_pUnits->addItem(texts[index], values.value(index));
    m_pUnits->setVisible(!texts.isEmpty());
    PlaceUnits();
}

void WyNumberLineEdit::setCurrentUnit(int index)
{
    m_pUnits->setCurrentIndex(index);
}

void WyNumberLineEdit::setRange(int minimum, int maximum)
{
    m_pValidator->setRange(minimum, maximum);
    ClampNumber();
}

int WyNumberLineEdit::getCurrentValue() const
{
    // This is the value of the chosen unit, not the typed number; without units it is 0.
    return m_pUnits->currentData().toInt();
}

void WyNumberLineEdit::resizeEvent(QResizeEvent* event)
{
    WyLineEdit::resizeEvent(event);
    PlaceUnits();
}

void WyNumberLineEdit::focusOutEvent(QFocusEvent* event)
{
    // Must come before the base class, which emits editingFinished only for acceptable input.
    ClampNumber();
    WyLineEdit::focusOutEvent(event);
}

void WyNumberLineEdit::PlaceUnits()
{
    // In a field 200 wide with units 60 wide, the box starts at 140 and the text gets a right
    // margin of 60, so digits do not run under the box.
    const int unitsWidth = m_pUnits->count() > 0 ? m_pUnits->sizeHint().width() : 0;
    m_pUnits->setGeometry(width() - unitsWidth, 0, unitsWidth, height());
    setTextMargins(0, 0, unitsWidth, 0);
}

void WyNumberLineEdit::ClampNumber()
{
    // An empty field stays empty. With a range of 10 to 100, 5 becomes 10 and 500 becomes 100; the
    // 64-bit type lets numbers above INT_MAX be compared.
    if (!text().isEmpty() && !hasAcceptableInput())
        setText(QString::number(qBound<qint64>(m_pValidator->bottom(), text().toLongLong(), m_pValidator->top())));
}

} // namespace WYGUI
