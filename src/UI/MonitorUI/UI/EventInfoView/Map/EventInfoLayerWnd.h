#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"

#include <QWidget>

#include <map>

class QGraphicsItem;
class QGraphicsPixmapItem;
class QGraphicsView;
class QStackedLayout;

namespace Vicore {
class CInterfaceSetManager;
}

namespace WYGUI {
class WyEmptyPage;
}

namespace MonitorUI {

/// The plan of a parking layer, which can be dragged, with a marker on an entrance or a parking space.
class CEventInfoLayerWnd : public QWidget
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

    /// Shows "No data" until the plan has been fetched.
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

private:
    void LoadLayerPicture(const QString& strUrl, int iSessionId);
    void OnDownLoadFinish(int iTaskId, int iRet, const QString& strFilePath);
    QGraphicsItem* AddPointMarker() const;
    QGraphicsItem* AddSpaceMarker() const;
    void AddName(QGraphicsItem* pMarker, const QColor& color) const;
    void CenterOnItem();

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    std::map<int, QString> m_mapTasks; ///< download task to the cache file of the plan
    QStackedLayout* m_pPages;
    WYGUI::WyEmptyPage* m_pEmptyPage;
    QGraphicsView* m_pView;
    QGraphicsPixmapItem* m_pPlan;
    QGraphicsItem* m_pMarker = nullptr;

    EntranceLayerInfo m_stuLayer;
    QColor m_spaceBorderColor;
    QColor m_spaceBrushColor;
    QColor m_spaceOccupiedBorderColor;
    QColor m_spaceOccupiedBrushColor;
    QColor m_spaceTextColor;
};

} // namespace MonitorUI
