#include "MonitorUI/UI/EventInfoView/Map/EventInfoLayerWnd.h"

#include "facade/net/PhotoManager.h"
#include "widgets/Skin.h"
#include "widgets/WyEmptyPage.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QStackedLayout>

namespace MonitorUI {

namespace {

constexpr auto SkinFolder = "MonitorUI/EventInfoView";
constexpr int SpaceBorderWidth = 2;
constexpr int ViewHeight = 450;
constexpr auto LayerPictureType = Vicore::DownloadType_e::Capture;

} // namespace

CEventInfoLayerWnd::CEventInfoLayerWnd(QWidget* parent)
    : QWidget(parent),
      m_pPages(new QStackedLayout(this)),
      m_pEmptyPage(new WYGUI::WyEmptyPage),
      m_pView(new QGraphicsView),
      m_pPlan(new QGraphicsPixmapItem)
{
    Vicore::CGlobalPhotoManager::Instance().Init();
    if (Vicore::CPhotoManager* pPhotos = Vicore::CGlobalPhotoManager::Instance().GetPhotoManager())
        connect(pPhotos, &Vicore::CPhotoManager::SignalDownLoadFinish, this, &CEventInfoLayerWnd::OnDownLoadFinish);

    m_pEmptyPage->SetText(tr("No data"));
    m_pEmptyPage->SetImage(RMX::GetSkinPath(SkinFolder, "NoLayer.png"));
    m_pEmptyPage->setFixedHeight(ViewHeight);
    m_pView->setFixedHeight(ViewHeight);
    m_pPages->setContentsMargins(0, 0, 0, 0);
    m_pPages->addWidget(m_pEmptyPage);
    m_pPages->addWidget(m_pView);
    setObjectName("CEventInfoLayerWnd");
    RMX::ApplyStyleSheet(this, SkinFolder);

    m_pPlan->setFlag(QGraphicsItem::ItemIsMovable);
    m_pPlan->setCursor(Qt::OpenHandCursor);
    m_pView->setScene(new QGraphicsScene(this));
    m_pView->scene()->addItem(m_pPlan);
    m_pView->setRenderHint(QPainter::Antialiasing);
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

}

CEventInfoLayerWnd::~CEventInfoLayerWnd()
{
    Vicore::CGlobalPhotoManager::Instance().Uninit();
}

void CEventInfoLayerWnd::SetLayerInfo(const EntranceLayerInfo& stuLayer, int iSessionId)
{
    m_stuLayer = stuLayer;
    ShowNoData(true);
    LoadLayerPicture(stuLayer.strLayerPicUrl, iSessionId);
}

void CEventInfoLayerWnd::LoadLayerPicture(const QString& strUrl, int iSessionId)
{
    Vicore::CPhotoManager* pPhotos = Vicore::CGlobalPhotoManager::Instance().GetPhotoManager();
    if (strUrl.isEmpty() || !pPhotos)
        return;
    const QString strLocalPath = pPhotos->GetLocalPathByUrl(strUrl, LayerPictureType);
    if (ShowLayerPicture(strLocalPath))
        return;
    const int iTaskId = pPhotos->DownloadPictureByUrl(strUrl, LayerPictureType, iSessionId);
    if (iTaskId >= 1)
        m_mapTasks[iTaskId] = strLocalPath;
}

bool CEventInfoLayerWnd::ShowLayerPicture(const QString& strFile)
{
    ClearMarkers();
    m_pPlan->setPixmap({});
    const QPixmap plan(strFile);
    if (plan.isNull()) {
        ShowNoData(true);
        return false;
    }

    ShowNoData(false);
    m_pPlan->setPixmap(plan);
    m_pView->setSceneRect(plan.rect());
    ensurePolished();
    if (m_stuLayer.eItemType == LayerItem_e::EntrancePoint)
        m_pMarker = AddPointMarker();
    else if (m_stuLayer.eItemType == LayerItem_e::ParkingSpace)
        m_pMarker = AddSpaceMarker();
    if (m_pMarker) {
        m_pMarker->setPos(m_stuLayer.dPosX, m_stuLayer.dPosY);
        CenterOnItem();
    }
    return true;
}

void CEventInfoLayerWnd::ClearLayer()
{
    ClearMarkers();
    m_pPlan->setPixmap({});
}

void CEventInfoLayerWnd::ClearMarkers()
{
    delete std::exchange(m_pMarker, nullptr);
    for (QGraphicsItem* pChild : m_pPlan->childItems())
        delete pChild;
}

void CEventInfoLayerWnd::SetViewHeight(int iHeight)
{
    m_pEmptyPage->setFixedHeight(iHeight);
    m_pView->setFixedHeight(iHeight);
}

void CEventInfoLayerWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CenterOnItem();
}

void CEventInfoLayerWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    CenterOnItem();
}

void CEventInfoLayerWnd::ShowNoData(bool bNoData)
{
    m_pPages->setCurrentIndex(bNoData ? 0 : m_pPages->indexOf(m_pView));
}

void CEventInfoLayerWnd::OnDownLoadFinish(int iTaskId, int iRet, const QString& strFilePath)
{
    if (iRet != 0)
        return;
    if (const auto itTask = m_mapTasks.find(iTaskId); itTask != m_mapTasks.end()) {
        m_mapTasks.erase(itTask);
        ShowLayerPicture(strFilePath);
    }
}

QGraphicsItem* CEventInfoLayerWnd::AddPointMarker() const
{
    const QString strIcon = RMX::GetSkinPath("ApplicationConfigUI/Entrance", "position-n.png");
    auto* pMarker = new QGraphicsPixmapItem(WYGUI::SkinPixmap(strIcon), m_pPlan);
    AddName(pMarker, m_spaceBorderColor);
    return pMarker;
}

QGraphicsItem* CEventInfoLayerWnd::AddSpaceMarker() const
{
    auto* pMarker = new QGraphicsRectItem(0, 0, std::trunc(m_stuLayer.dWidth), std::trunc(m_stuLayer.dHeight), m_pPlan);
    pMarker->setPen(QPen(m_spaceBorderColor, SpaceBorderWidth));
    pMarker->setBrush(m_spaceBrushColor);
    pMarker->setTransformOriginPoint(pMarker->rect().center());
    pMarker->setRotation(m_stuLayer.dRotate);
    AddName(pMarker, m_spaceTextColor);
    return pMarker;
}

void CEventInfoLayerWnd::AddName(QGraphicsItem* pMarker, const QColor& color) const
{
    auto* pName = new QGraphicsSimpleTextItem(m_stuLayer.strItemName, pMarker);
    pName->setBrush(color);
    const QRectF marker = pMarker->boundingRect();
    const bool bInside = m_stuLayer.eItemType == LayerItem_e::ParkingSpace;
    const QPointF middle(marker.center().x(),
                         bInside ? marker.center().y() : marker.bottom() + pName->boundingRect().height());
    pName->setPos(middle - pName->boundingRect().center());
}

void CEventInfoLayerWnd::CenterOnItem()
{
    if (!m_pMarker)
        return;
    // The plan moves, not the view, so that a marker near its edge comes to the middle too.
    m_pPages->activate();
    const QPointF middle = m_pView->mapToScene(m_pView->viewport()->rect().center());
    m_pPlan->setPos(middle - m_pMarker->pos() - m_pMarker->boundingRect().center());
}

} // namespace MonitorUI
