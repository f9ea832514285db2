#pragma once

#include <QLabel>

namespace Corvane {

/// Shows the picture of a graphic verification code; a click asks for another.
class VerCodeLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent*) override { emit clicked(); }
};

} // namespace Corvane
