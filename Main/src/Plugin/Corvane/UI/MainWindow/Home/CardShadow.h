#pragma once

#include <QWidget>

namespace Corvane {

/// Fades the top or the bottom edge of the cards when there are more of them than the page shows.
class CCardShadow : public QWidget
{
    Q_OBJECT

public:
    enum class Edge_e { Top = 0, Bottom = 1 };

    CCardShadow(Edge_e eEdge, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Edge_e m_eEdge;
};

} // namespace Corvane
