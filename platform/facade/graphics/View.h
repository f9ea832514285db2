#pragma once

#include <QWidget>

class QGraphicsItem;
class QGraphicsView;

namespace Vicore {

class CGraphicsScene;

/// A widget with a graphics view of its own, which shows a plan scene and tells its subclass which items the user
/// clicks. The subclass places the view in its layout.
class CView : public QWidget
{
    Q_OBJECT

public:
    explicit CView(QWidget* parent = nullptr);
    ~CView() override;

    QGraphicsView* GetGraphicsView() const { return m_pGraphicsView; }
    /// The scene is not owned.
    void SetScene(CGraphicsScene* pScene);

protected:
    /// An item other than the background was pressed.
    virtual void OnItemClicked(QGraphicsItem* pItem);
    virtual void OnItemDoubleClicked(QGraphicsItem* pItem);

private:
    QGraphicsView* const m_pGraphicsView;
};

} // namespace Vicore
