#include "MonitorUI/UI/EventInfoView/Map/EventInfoLayerWnd.h"

#include "facade/graphics/GraphicsItems.h"
#include "facade/net/PhotoManager.h"
#include "widgets/Skin.h"
#include "widgets/WyEmptyPage.h"

#include <QBoxLayout>
#include <QGraphicsView>
#include <QScrollBar>
#include <QStackedLayout>

#include <cmath>

namespace MonitorUI {

namespace {

constexpr auto SkinFolder = "MonitorUI/EventInfoView";
constexpr int ViewHeight = 450;
constexpr auto LayerPictureType = Vicore::DownloadType_e::Layer;

/// The marker's picture by its status: normal, picked, offline.
std::map<int, QString> PointPictures()
{
    const QString strFolder = RMX::GetSkinPath("ApplicationConfigUI/Entrance", {});
    return {{0, strFolder + "position-n.png"}, {1, strFolder + "position-p.png"}, {2, strFolder + "position-offline.png"}};
}

QWidget* Container(const char* szName, QWidget* pContent, QWidget* parent)
{
    auto* pContainer = new QWidget(parent);
    pContainer->setObjectName(szName);
    auto* pLayout = new QVBoxLayout(pContainer);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(pContent);
    return pContainer;
}

} // namespace

CEventInfoLayerWnd::CEventInfoLayerWnd(QWidget* parent) : Vicore::CView(parent)
{
    Vicore::CGlobalPhotoManager::Instance().Init();
    if (Vicore::CPhotoManager* pPhotos = Vicore::CGlobalPhotoManager::Instance().GetPhotoManager())
        connect(pPhotos, &Vicore::CPhotoManager::SignalDownLoadFinish, this, &CEventInfoLayerWnd::OnDownLoadFinish);
    BuildForm();
    setObjectName("CEventInfoLayerWnd");
    RMX::ApplyStyleSheet(this, SkinFolder);
}

CEventInfoLayerWnd::~CEventInfoLayerWnd()
{
    Vicore::CGlobalPhotoManager::Instance().Uninit();
    // The scene has no parent: it goes with the view, and the items with it.
    GetGraphicsView()->setScene(nullptr);
    delete m_pScene;
}

void CEventInfoLayerWnd::BuildForm()
{
    m_pEmptyPage = new WYGUI::WyEmptyPage;
    m_pEmptyPage->SetText(tr("No data"));
    m_pEmptyPage->SetImage(RMX::GetSkinPath(SkinFolder, "NoLayer.png"));
    m_pEmptyPage->setFixedHeight(ViewHeight);
    m_pNoDataContainer = Container("wgtNoData", m_pEmptyPage, this);

    if (!m_pLayerPicture) {
        m_pLayerPicture = new Vicore::CGraphicsPixmapItem;
        // The user drags the plan; its markers go with it.
        m_pLayerPicture->setFlag(QGraphicsItem::ItemIsMovable);
        m_pLayerPicture->setHandlesChildEvents(false);
        m_pLayerPicture->setAcceptDrops(false);
        m_pLayerPicture->SetBackImageFlag(true);
        m_pLayerPicture->setPos(0, 0);
    }
    if (!m_pScene) {
        m_pScene = new Vicore::CGraphicsScene;
        m_pScene->addItem(m_pLayerPicture);
        m_pScene->AddFilterChildEvent(m_pLayerPicture);
    }
    SetScene(m_pScene);
    GetGraphicsView()->setFixedHeight(ViewHeight);
    m_pViewContainer = Container("wgtView", GetGraphicsView(), this);

    m_pPages = new QStackedLayout(this);
    m_pPages->setContentsMargins(0, 0, 0, 0);
    m_pPages->addWidget(m_pNoDataContainer);
    m_pPages->addWidget(m_pViewContainer);
    m_pPages->setCurrentWidget(m_pNoDataContainer);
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

void CEventInfoLayerWnd::OnDownLoadFinish(int iTaskId, int iRet, const QString& strFilePath)
{
    if (iRet != 0)
        return;
    if (const auto itTask = m_mapTasks.find(iTaskId); itTask != m_mapTasks.end()) {
        ShowLayerPicture(strFilePath);
        m_mapTasks.erase(itTask);
    }
}

bool CEventInfoLayerWnd::ShowLayerPicture(const QString& strFile)
{
    if (!m_pLayerPicture)
        return true;
    ClearMarkers();
    m_pLayerPicture->setPixmap({});

    const QPixmap plan(strFile);
    if (plan.isNull()) {
        ShowNoData(true);
        return false;
    }
    ShowNoData(false);
    m_pLayerPicture->setPixmap(plan);
    m_pScene->setSceneRect(plan.rect());
    // The colours of the space come from the style sheet.
    ensurePolished();
    if (m_stuLayer.iItemType == LayerItem_e::EntrancePoint)
        AddPointMarker();
    else if (m_stuLayer.iItemType == LayerItem_e::ParkingSpace)
        AddSpaceMarker();
    return true;
}

void CEventInfoLayerWnd::AddPointMarker()
{
    auto* pMarker = new Vicore::CGraphicsPixmapItem;
    pMarker->setParentItem(m_pLayerPicture);
    pMarker->setFlag(QGraphicsItem::ItemIsSelectable);
    pMarker->SetStatus(0);
    pMarker->SetItemType(0);
    pMarker->SetItemName(m_stuLayer.strItemName);
    pMarker->setPos(m_stuLayer.dPosX, m_stuLayer.dPosY);
    pMarker->SetPixmapMap(PointPictures());
    pMarker->SetTextColor(m_spaceTextColor);
    CenterOnItem(pMarker);
}

void CEventInfoLayerWnd::AddSpaceMarker()
{
    auto* pMarker = new Vicore::CGraphicsSpaceItem;
    pMarker->setParentItem(m_pLayerPicture);
    pMarker->setFlag(QGraphicsItem::ItemIsSelectable);
    pMarker->SetItemType(1);
    pMarker->SetItemName(m_stuLayer.strItemName);
    pMarker->setPos(m_stuLayer.dPosX, m_stuLayer.dPosY);
    pMarker->SetSize(int(std::trunc(m_stuLayer.dWidth)), int(std::trunc(m_stuLayer.dHeight)));
    pMarker->SetRotateValue(m_stuLayer.dRotate);
    pMarker->SetBorderColor(m_spaceBorderColor);
    pMarker->SetBrushColor(m_spaceBrushColor);
    pMarker->SetTextColor(m_spaceTextColor);
    CenterOnItem(pMarker);
}

void CEventInfoLayerWnd::ClearLayer()
{
    ClearMarkers();
    if (m_pLayerPicture)
        m_pLayerPicture->setPixmap({});
}

void CEventInfoLayerWnd::ClearMarkers()
{
    if (!m_pLayerPicture)
        return;
    for (QGraphicsItem* pMarker : m_pLayerPicture->childItems())
        delete pMarker;
}

void CEventInfoLayerWnd::ShowNoData(bool bNoData)
{
    m_pPages->setCurrentWidget(bNoData ? m_pNoDataContainer : m_pViewContainer);
}

void CEventInfoLayerWnd::SetViewHeight(int iHeight)
{
    m_pEmptyPage->setFixedHeight(iHeight);
    GetGraphicsView()->setFixedHeight(iHeight);
}

void CEventInfoLayerWnd::CenterOnItem(QGraphicsItem* pMarker)
{
    QGraphicsView* pView = GetGraphicsView();
    // Laid out first, so that the middle is that of the view as it is shown.
    m_pPages->activate();
    pView->horizontalScrollBar()->setValue(0);
    pView->verticalScrollBar()->setValue(0);
    const QPointF middle = pView->mapToScene(pView->viewport()->rect().center());
    const QPointF markerMiddle = pMarker->boundingRect().center();
    m_pLayerPicture->setPos(middle - pMarker->pos() - markerMiddle);
}

void CEventInfoLayerWnd::resizeEvent(QResizeEvent* event)
{
    CView::resizeEvent(event);
    if (m_pLayerPicture && !m_pLayerPicture->childItems().isEmpty())
        CenterOnItem(m_pLayerPicture->childItems().first());
}

void CEventInfoLayerWnd::showEvent(QShowEvent* event)
{
    CView::showEvent(event);
    if (m_pLayerPicture && !m_pLayerPicture->childItems().isEmpty())
        CenterOnItem(m_pLayerPicture->childItems().first());
}

} // namespace MonitorUI
