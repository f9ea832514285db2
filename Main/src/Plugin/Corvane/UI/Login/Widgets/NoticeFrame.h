#pragma once

#include <QFrame>

namespace Corvane {

/// The icon inside an input field. The style sheet picks its picture by object name and by the two properties.
class NoticeFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool notice READ IsNotice WRITE SetNotice)
    Q_PROPERTY(bool light READ IsLight WRITE SetLight)

public:
    explicit NoticeFrame(QWidget* parent = nullptr);

    /// Whether the field is in error.
    bool IsNotice() const { return m_bNotice; }
    void SetNotice(bool notice);

    /// Whether the field is enabled.
    bool IsLight() const { return m_bLight; }
    void SetLight(bool light);

private:
    bool m_bNotice = false;
    bool m_bLight = true;
};

} // namespace Corvane
