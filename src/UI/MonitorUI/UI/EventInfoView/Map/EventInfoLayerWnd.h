#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"

#include <QWidget>

class QGraphicsItem;
class QGraphicsPixmapItem;
class QGraphicsView;
class QStackedLayout;

namespace MonitorUI {

/// The plan of a parking layer, which can be dragged, with a marker on an entrance or a parking space.
class CEventInfoLayerWnd : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor SpaceBorderColor MEMBER m_spaceBorderColor)
    Q_PROPERTY(QColor SpaceBrushColor MEMBER m_spaceBrushColor)
    Q_PROPERTY(QColor SpaceTextColor MEMBER m_spaceTextColor)

public:
    explicit CEventInfoLayerWnd(QWidget* parent = nullptr);
    ~CEventInfoLayerWnd() override;

    /// Shows "No data" until the plan has been fetched.
    void SetLayerInfo(const EntranceLayerInfo& stuLayer, int iSessionId = -1);
    bool ShowLayerPicture(const QString& strFile);
    void ClearLayer();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowNoData(bool bNoData);
    void OnDownLoadFinish(int iTaskId, int iRet, const QString& strFilePath);
    QGraphicsItem* AddPointMarker() const;
    QGraphicsItem* AddSpaceMarker() const;
    void AddName(QGraphicsItem* pMarker, const QColor& color) const;
    void CenterOnItem();

    QStackedLayout* m_pPages;
    QGraphicsView* m_pView;
    QGraphicsPixmapItem* m_pPlan;
    QGraphicsItem* m_pMarker = nullptr;

    EntranceLayerInfo m_stuLayer;
    int m_iTaskId = -1;
    QColor m_spaceBorderColor;
    QColor m_spaceBrushColor;
    QColor m_spaceTextColor;
};

} // namespace MonitorUI
