#pragma once

#include <QPushButton>
#include <QStackedWidget>

#include <vector>

namespace Vicore {
class CInterfaceSetManager;
}

namespace MonitorUI {

class CAlarmMap;

/// An arrow that floats along one edge of the maps, a frameless tool window that follows its anchor.
class CToggleMapBtn : public QPushButton
{
    Q_OBJECT

public:
    explicit CToggleMapBtn(QWidget* pAnchor);
    ~CToggleMapBtn() override;

    /// Keeps the button at `ptOffset` from the top left of its anchor, also when the application window moves.
    void SetOffset(const QPoint& ptOffset);

private:
    QPoint m_ptOffset;
    QWidget* m_pAnchor; ///< not owned
};

/// The maps of an alarm card: one, or for a combined event one for each of its first two alarms.
class CAlarmMapColumn : public QStackedWidget
{
    Q_OBJECT

public:
    explicit CAlarmMapColumn(QWidget* parent = nullptr);

    /// Resets the pages that exist and turns to the first.
    void Reset();
    /// Each alarm gets a second page of its own when it is a combined event: the previous one is closed and
    /// deleted, and a new one is set up with the owner widget and the facade.
    void RecreatePageMapB(bool bCombined, QWidget* pEmapParam, Vicore::CInterfaceSetManager* pFacade);
    /// The pages that exist: the first, and the second while the alarm is a combined event.
    std::vector<CAlarmMap*> Maps() const;
    /// Null for a map that the alarm does not have.
    CAlarmMap* Map(int iIndex) const;
    /// Loads the page of the map that is shown, and hides the other's.
    void UpdateMapState();
    /// An inactive column hides its pages and offers no arrows.
    void SetActive(bool bActive);

signals:
    void sgnEmapDoubleClicked(int iIndex);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnEventMapDoubleClick();
    void OnToggleMapToLeft();
    void OnToggleMapToRight();
    void CreateToggleButtons();
    void PlaceToggleButtons();
    void TurnTo(int iIndex);
    void UpdateToggleButtons();

    int MapCount() const { return m_pageMapB ? 2 : 1; }

    CAlarmMap* m_pPageMapA;
    CAlarmMap* m_pageMapB = nullptr;
    CToggleMapBtn* m_pBtnLeft = nullptr;
    CToggleMapBtn* m_pBtnRight = nullptr;
    bool m_bActive = true;
};

} // namespace MonitorUI
