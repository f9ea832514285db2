#pragma once

#include <QEvent>
#include <QWidget>

namespace RMX {

/// A key of a control-room keyboard, posted to a widget as a custom event.
class CKeyboardEvent : public QEvent
{
public:
    explicit CKeyboardEvent(int iKey = 0, int iValue = 0) : QEvent(GetType()), m_iKey(iKey), m_iValue(iValue) {}

    static Type GetType();
    int GetKey() const { return m_iKey; }
    /// The number entered with the key, or the joystick's deflection.
    int GetValue() const { return m_iValue; }

private:
    int m_iKey;
    int m_iValue;
};

/// A widget that takes part in control-room keyboard handling.
class CKeyboardWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Emits SignalKeyboardEvent.
    virtual void KeyboardEvent(CKeyboardEvent* pEvent);

signals:
    void SignalKeyboardEvent(RMX::CKeyboardEvent* pEvent);

protected:
    void customEvent(QEvent* pEvent) override;
};

} // namespace RMX
