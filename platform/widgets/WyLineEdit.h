#pragma once

#include "widgets/WyFieldHint.h"

#include <QLineEdit>
#include <QList>

class QComboBox;
class QIntValidator;

namespace WYGUI {

/// A line edit with text rules and an error hint.
class WyLineEdit : public QLineEdit, public WyTextRules
{
    Q_OBJECT

public:
    explicit WyLineEdit(QWidget* parent = nullptr);

    /// Shows a button that empties the field while it holds text.
    void SetClearButtonVisible(bool visible);

signals:
    void SignalClearBtnClicked();

private:
    void UpdateClearButton();

    QAction* m_pClearAction = nullptr;
};

/// A masked field with a button that reveals the password until the field is hidden.
class WyPasswordEdit : public WyLineEdit
{
    Q_OBJECT

public:
    explicit WyPasswordEdit(QWidget* parent = nullptr);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void SetRevealed(bool revealed);

    QAction* m_pRevealAction;
};

/// Asks for a search on Return, on its magnifier and when the user empties it.
class WySearchEdit : public WyLineEdit
{
    Q_OBJECT

public:
    explicit WySearchEdit(QWidget* parent = nullptr);

    /// Empties the field without asking for a search.
    void ClearTextContent() { setText({}); }

signals:
    void SignalSearchBtnClicked(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Search();
};

/// A whole number with a unit selector; the number is brought into its range when editing ends.
class WyNumberLineEdit : public WyLineEdit
{
    Q_OBJECT

public:
    explicit WyNumberLineEdit(QWidget* parent = nullptr);

    /// The first unit becomes the current one.
    void setUnits(const QStringList& texts, const QList<int>& values);
    void setCurrentUnit(int index);
    void setRange(int minimum, int maximum);
    /// The value of the current unit.
    int getCurrentValue() const;

signals:
    void sgnCurrentIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PlaceUnits();
    void ClampNumber();

    QComboBox* m_pUnits;
    QIntValidator* m_pValidator;
};

} // namespace WYGUI
