#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"
#include "facade/graphics/View.h"

#include <map>

class QStackedLayout;

namespace Vicore {
class CGraphicsPixmapItem;
class CGraphicsScene;
class CInterfaceSetManager;
} // namespace Vicore

namespace WYGUI {
class WyEmptyPage;
}

namespace MonitorUI {

/// The plan of a parking layer, which can be dragged, with a marker on an entrance or a parking space.
class CEventInfoLayerWnd : public Vicore::CView
{
    Q_OBJECT
    Q_PROPERTY(QColor SpaceBorderColor MEMBER m_spaceBorderColor)
    Q_PROPERTY(QColor SpaceBrushColor MEMBER m_spaceBrushColor)
    Q_PROPERTY(QColor SpaceOccupiedBorderColor MEMBER m_spaceOccupiedBorderColor)
    Q_PROPERTY(QColor SpaceOccupiedBrushColor MEMBER m_spaceOccupiedBrushColor)
    Q_PROPERTY(QColor SpaceTextColor MEMBER m_spaceTextColor)

public:
    explicit CEventInfoLayerWnd(QWidget* parent = nullptr);
    ~CEventInfoLayerWnd() override;

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade) { m_pInterfaceSetManager = pFacade; }
    void ReleaseInterfaceSetManager() { m_pInterfaceSetManager = nullptr; }

    /// Shows "No data" until the plan has been fetched, from the site of `iSessionId` (below 1: the current one).
    void SetLayerInfo(const EntranceLayerInfo& stuLayer, int iSessionId = -1);
    /// False, with "No data" shown, for a file that is no picture.
    bool ShowLayerPicture(const QString& strFile);
    /// Takes the plan and its marker away; the page stays.
    void ClearLayer();
    void ClearMarkers();
    void ShowNoData(bool bNoData);
    void SetViewHeight(int iHeight);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The plan offers nothing to click.
    void OnItemClicked(QGraphicsItem*) override {}
    void OnItemDoubleClicked(QGraphicsItem*) override {}

private:
    void BuildForm();
    void LoadLayerPicture(const QString& strUrl, int iSessionId);
    void OnDownLoadFinish(int iTaskId, int iRet, const QString& strFilePath);
    void AddPointMarker();
    void AddSpaceMarker();
    /// Moves the plan so that the marker stands in the middle of the view.
    void CenterOnItem(QGraphicsItem* pMarker);

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    std::map<int, QString> m_mapTasks; ///< download task to the cache file of the plan
    Vicore::CGraphicsPixmapItem* m_pLayerPicture = nullptr;
    Vicore::CGraphicsScene* m_pScene = nullptr;
    EntranceLayerInfo m_stuLayer;
    QColor m_spaceBorderColor;
    QColor m_spaceBrushColor;
    QColor m_spaceTextColor;
    QColor m_spaceOccupiedBorderColor;
    QColor m_spaceOccupiedBrushColor;
    WYGUI::WyEmptyPage* m_pEmptyPage = nullptr;
    QWidget* m_pNoDataContainer = nullptr;
    QWidget* m_pViewContainer = nullptr;
    QStackedLayout* m_pPages = nullptr;
};

} // namespace MonitorUI
