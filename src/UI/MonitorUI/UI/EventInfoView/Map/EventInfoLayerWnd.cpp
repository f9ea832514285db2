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

} // namespace

CEventInfoLayerWnd::CEventInfoLayerWnd(QWidget* parent)
    : QWidget(parent), m_pPages(new QStackedLayout(this)), m_pView(new QGraphicsView), m_pPlan(new QGraphicsPixmapItem)
{
    setObjectName("CEventInfoLayerWnd");
    RMX::ApplyStyleSheet(this, SkinFolder);

    auto* pEmptyPage = new WYGUI::WyEmptyPage;
    pEmptyPage->SetText(tr("No data"));
    pEmptyPage->SetImage(RMX::GetSkinPath(SkinFolder, "NoLayer.png"));
    m_pPages->addWidget(pEmptyPage);
    m_pPages->addWidget(m_pView);

    m_pPlan->setFlag(QGraphicsItem::ItemIsMovable);
    m_pPlan->setCursor(Qt::OpenHandCursor);
    m_pView->setScene(new QGraphicsScene(this));
    m_pView->scene()->addItem(m_pPlan);
    m_pView->setRenderHint(QPainter::Antialiasing);
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Vicore::CGlobalPhotoManager::Instance().Init();
}

CEventInfoLayerWnd::~CEventInfoLayerWnd()
{
    Vicore::CGlobalPhotoManager::Instance().Uninit();
}

void CEventInfoLayerWnd::SetLayerInfo(const EntranceLayerInfo& stuLayer, int iSessionId)
{
    ClearLayer();
    m_stuLayer = stuLayer;

    constexpr auto Type = Vicore::DownloadType_e::Capture;
    Vicore::CPhotoManager* pPhotos = Vicore::CGlobalPhotoManager::Instance().GetPhotoManager();
    if (!pPhotos || stuLayer.strLayerPicUrl.isEmpty()
        || ShowLayerPicture(pPhotos->GetLocalPathByUrl(stuLayer.strLayerPicUrl, Type)))
        return;
    connect(pPhotos, &Vicore::CPhotoManager::SignalDownLoadFinish, this, &CEventInfoLayerWnd::OnDownLoadFinish,
            Qt::UniqueConnection);
    m_iTaskId = pPhotos->DownloadPictureByUrl(stuLayer.strLayerPicUrl, Type, iSessionId);
}

bool CEventInfoLayerWnd::ShowLayerPicture(const QString& strFile)
{
    ClearLayer();
    const QPixmap plan(strFile);
    if (plan.isNull())
        return false;

    ShowNoData(false);
    m_pPlan->setPixmap(plan);
    m_pView->setSceneRect(plan.rect());
    ensurePolished();
    m_pMarker = m_stuLayer.eItemType == LayerItem_e::EntrancePoint ? AddPointMarker() : AddSpaceMarker();
    m_pMarker->setPos(m_stuLayer.dPosX, m_stuLayer.dPosY);
    CenterOnItem();
    return true;
}

void CEventInfoLayerWnd::ClearLayer()
{
    m_iTaskId = -1;
    delete std::exchange(m_pMarker, nullptr);
    m_pPlan->setPixmap({});
    ShowNoData(true);
}

void CEventInfoLayerWnd::resizeEvent(QResizeEvent*)
{
    CenterOnItem();
}

void CEventInfoLayerWnd::showEvent(QShowEvent*)
{
    CenterOnItem();
}

void CEventInfoLayerWnd::ShowNoData(bool bNoData)
{
    m_pPages->setCurrentIndex(bNoData ? 0 : m_pPages->indexOf(m_pView));
}

void CEventInfoLayerWnd::OnDownLoadFinish(int iTaskId, int iRet, const QString& strFilePath)
{
    if (iTaskId == m_iTaskId && iRet == 0)
        ShowLayerPicture(strFilePath);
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
