#pragma once

#include "widgets/WyFieldHint.h"

#include <QComboBox>

namespace WYGUI {

/// A combo box with an error hint, whose list is as wide as its longest entry.
class WyComboBox : public QComboBox, public WyFieldHint
{
    Q_OBJECT

public:
    explicit WyComboBox(QWidget* parent = nullptr);

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

/// Picks one entry; typing narrows the list to the entries that contain the text.
class WySingleSelectSearchComboBox : public WyComboBox
{
    Q_OBJECT

public:
    explicit WySingleSelectSearchComboBox(QWidget* parent = nullptr);

signals:
    void sgnItemClicked(const QString& text, const QString& data);
};

/// An editable box whose owner supplies the list (setModel, setView) and refills it for each typed text.
class WyInstanceSearchComboBox : public WyComboBox
{
    Q_OBJECT

public:
    explicit WyInstanceSearchComboBox(QWidget* parent = nullptr);

signals:
    void SignalSearchBtnClicked(const QString& text);
};

} // namespace WYGUI
