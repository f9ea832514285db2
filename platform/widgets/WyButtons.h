#pragma once

#include "widgets/WyPainterHelper.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace WYGUI {

/// A push button with a picture, a text or both. The classes below differ in their look.
class WyButton : public QPushButton, public WyPainterHelper
{
    Q_OBJECT

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    WyButton(const QString& text, ImageTone_e tone, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;
};

/// The main action of a form, filled with the accent.
class WyPushButton : public WyButton
{
    Q_OBJECT

public:
    explicit WyPushButton(QWidget* parent = nullptr) : WyPushButton(QString(), parent) {}
    explicit WyPushButton(const QString& text, QWidget* parent = nullptr);
};

/// A secondary action, outlined.
class WySubPushButton : public WyButton
{
    Q_OBJECT

public:
    explicit WySubPushButton(QWidget* parent = nullptr) : WySubPushButton(QString(), parent) {}
    explicit WySubPushButton(const QString& text, QWidget* parent = nullptr);
};

/// An action that ends or destroys something, filled red.
class WyErrorButton : public WyButton
{
    Q_OBJECT

public:
    explicit WyErrorButton(QWidget* parent = nullptr) : WyErrorButton(QString(), parent) {}
    explicit WyErrorButton(const QString& text, QWidget* parent = nullptr);
};

/// An action that looks like a link.
class WyTextPushButton : public WyButton
{
    Q_OBJECT

public:
    explicit WyTextPushButton(QWidget* parent = nullptr) : WyTextPushButton(QString(), parent) {}
    explicit WyTextPushButton(const QString& text, QWidget* parent = nullptr);
};

/// A secondary action with a picture beside its text.
class WyIconPushButton : public WyButton
{
    Q_OBJECT

public:
    explicit WyIconPushButton(QWidget* parent = nullptr) : WyIconPushButton(QString(), parent) {}
    explicit WyIconPushButton(const QString& text, QWidget* parent = nullptr);
};

/// A tool button that shows its ground only under the mouse.
class WyGhostButton : public WyButton
{
    Q_OBJECT

public:
    explicit WyGhostButton(QWidget* parent = nullptr) : WyGhostButton(QString(), parent) {}
    explicit WyGhostButton(const QString& text, QWidget* parent = nullptr);

    void SetMainStyle() { SetImageTone(ImageTone_e::Main); }
    void SetSubStyle() { SetImageTone(ImageTone_e::Sub); }
    /// Whether a button without text asks for a square (the default) or only for the width of its picture.
    void SetSquareSize(bool square);
    QSize sizeHint() const override;

private:
    bool m_bSquare = true;
};

/// A button on a dark plate, for use over video and pictures.
class WyFloatButton : public WyButton
{
    Q_OBJECT

public:
    explicit WyFloatButton(QWidget* parent = nullptr) : WyFloatButton(QString(), parent) {}
    explicit WyFloatButton(const QString& text, QWidget* parent = nullptr);
};

/// Opens a panel below itself, which closes at a click elsewhere.
class WyPopupButton : public WyGhostButton
{
    Q_OBJECT

public:
    explicit WyPopupButton(QWidget* parent = nullptr);

    /// The panel keeps its parent.
    void SetPopupWidget(QWidget* popup);
    QWidget* GetPopupWidget() const { return m_pPopup; }

private:
    void ShowPopup();

    QPointer<QWidget> m_pPopup;
};

/// A check box.
class WyCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;
};

/// A radio button.
class WyRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;
};

/// An on/off switch.
class WySwitchButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit WySwitchButton(QWidget* parent = nullptr);

    bool isToggled() const { return isChecked(); }
    QSize sizeHint() const override { return {40, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace WYGUI
