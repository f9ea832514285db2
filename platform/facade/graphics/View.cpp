#include "facade/graphics/View.h"

#include "facade/graphics/GraphicsItems.h"

#include <QGraphicsView>

namespace Vicore {

CView::CView(QWidget* parent) : QWidget(parent), m_pGraphicsView(new QGraphicsView(this))
{
    m_pGraphicsView->setObjectName("graphicsView");
    m_pGraphicsView->setRenderHint(QPainter::Antialiasing);
    m_pGraphicsView->setRenderHint(QPainter::SmoothPixmapTransform);
    m_pGraphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pGraphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pGraphicsView->setFrameShape(QFrame::NoFrame);
}

CView::~CView() = default;

void CView::SetScene(CGraphicsScene* pScene)
{
    if (auto* pOld = qobject_cast<CGraphicsScene*>(m_pGraphicsView->scene()))
        pOld->disconnect(this);
    m_pGraphicsView->setScene(pScene);
    if (!pScene)
        return;
    connect(pScene, &CGraphicsScene::sgnItemClicked, this, &CView::OnItemClicked);
    connect(pScene, &CGraphicsScene::sgnItemDoubleClicked, this, &CView::OnItemDoubleClicked);
}

void CView::OnItemClicked(QGraphicsItem*) {}

void CView::OnItemDoubleClicked(QGraphicsItem*) {}

} // namespace Vicore
