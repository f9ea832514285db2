#include "widgets/WyComboBox.h"

#include <QCompleter>
#include <QLineEdit>
#include <QListView>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace WYGUI {
namespace {

constexpr int MaxListWidth = 560;
constexpr int ListPadding = 20;

} // namespace

WyComboBox::WyComboBox(QWidget* parent) : QComboBox(parent), WyFieldHint(this)
{
    setFocusPolicy(Qt::StrongFocus);
    setView(new QListView(this));
    // The box's own delegate ignores style sheets.
    setItemDelegate(new QStyledItemDelegate(this));
    connect(this, &QComboBox::currentTextChanged, this, [this] { hideErrorHint(); });
}

void WyComboBox::showPopup()
{
    view()->setMinimumWidth(std::min(view()->sizeHintForColumn(modelColumn()) + ListPadding, MaxListWidth));
    QComboBox::showPopup();
}

void WyComboBox::wheelEvent(QWheelEvent* event)
{
    // Scrolling a form must not change the choices that pass under the mouse.
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

WySingleSelectSearchComboBox::WySingleSelectSearchComboBox(QWidget* parent) : WyComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    completer()->setFilterMode(Qt::MatchContains);
    completer()->popup()->setObjectName("completerList");
    completer()->popup()->setItemDelegate(new QStyledItemDelegate(this));

    connect(this, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { emit sgnItemClicked(itemText(index), itemData(index).toString()); });
    // A search that picked nothing leaves the earlier choice.
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] { setEditText(itemText(currentIndex())); });
}

WyInstanceSearchComboBox::WyInstanceSearchComboBox(QWidget* parent) : WyComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](QString text) {
        emit SignalSearchBtnClicked(text);
        // Refilling the list replaces the typed text with the first entry.
        if (currentText() != text)
            setEditText(text);
    });
}

} // namespace WYGUI
