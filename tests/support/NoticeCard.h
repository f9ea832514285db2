#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>

/// A stand-in for a notice card as the client shows one: a frameless tool-tip window, shown without activation,
/// lying over `point`, so that it takes the pointer from the window under it.
inline std::unique_ptr<QWidget> ShowNoticeCardOver(const QPoint& point)
{
    auto card = std::make_unique<QWidget>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    card->setAttribute(Qt::WA_ShowWithoutActivating);
    card->setGeometry(QRect(point - QPoint(100, 20), QSize(200, 40)));
    card->show();
    return card;
}
