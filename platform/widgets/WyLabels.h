#pragma once

#include <QBasicTimer>
#include <QFrame>
#include <QLabel>

namespace WYGUI {

enum class Severity_e { Warning = 0, Error = 1, Info = 2, Success = 3 };

/// The 20-pixel icon of a severity.
QString SeverityIconPath(Severity_e severity);

/// The caption of a field, by default followed by the mark of a required one.
class WyTitleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WyTitleLabel(QWidget* parent = nullptr) : WyTitleLabel(QString(), parent) {}
    explicit WyTitleLabel(const QString& text, QWidget* parent = nullptr);

    void SetRequiredVisible(bool visible);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int MarkWidth() const;

    bool m_bRequired = true;
};

/// One line of plain text that is shortened to fit, and then shown whole as its tool tip.
class WyElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WyElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

/// A wrapping message line in the colour of its severity, behind that severity's icon.
class WyAlterLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WyAlterLabel(QWidget* parent = nullptr, Severity_e severity = Severity_e::Error);

    void SetLabelType(Severity_e severity);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Severity_e m_eSeverity = Severity_e::Error;
};

/// A tinted strip with an icon and a wrapping message.
class WyAlertTip : public QFrame
{
    Q_OBJECT

public:
    explicit WyAlertTip(QWidget* parent = nullptr);

    void SetTipType(Severity_e severity);
    void SetTipContent(const QString& text);
    QString GetTipContent() const;

    /// For forms that name, align or size the parts.
    QLabel* GetIconLabel() const { return m_pIcon; }
    QLabel* GetTextLabel() const { return m_pText; }

private:
    QLabel* m_pIcon;
    QLabel* m_pText;
};

/// A small coloured badge, such as an alarm's level.
class WyTag : public QLabel
{
    Q_OBJECT

public:
    enum class LabelType_e { Neutral = 0, Success = 1, Info = 2, Warning = 3, Error = 4 };
    Q_ENUM(LabelType_e)

    explicit WyTag(QWidget* parent = nullptr);

    void SetLabelType(LabelType_e type);
};

/// Three bars that fill with the strength of a password.
class WyPasswordStrength : public QWidget
{
    Q_OBJECT

public:
    enum Strength_e { None = 0, Weak = 1, Medium = 2, Strong = 3 };

    explicit WyPasswordStrength(QWidget* parent = nullptr);

    void SetStrength(int strength);
    int GetStrength() const { return m_iStrength; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_iStrength = None;
};

/// A ring that turns while it is visible.
class WySpinner : public QWidget
{
    Q_OBJECT

public:
    explicit WySpinner(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QBasicTimer m_timer;
    int m_iAngle = 0;
};

} // namespace WYGUI
