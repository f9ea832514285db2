#pragma once

#include "WindowModule/Split/SplitColors.h"
#include "WindowModule/Split/WndSplitLayout.h"

#include <QWidget>

#include <optional>

namespace WindowModule {

struct SplitEditLine_t;

enum SplitCanvasState_e : int {
    SplitCanvas_Edit = 0,
    SplitCanvas_Normal = 1,
    SplitCanvas_Hover = 2,
    SplitCanvas_Pressed = 3,
    SplitCanvas_Disabled = 4,
    SplitCanvas_Preset = 5,
};

/// Shows a split layout: as a button's thumbnail, or as the surface on which a click on a line merges or cuts windows.
class QEditSplitControl : public QWidget
{
    Q_OBJECT

public:
    QEditSplitControl(QWidget* pParent, SplitCanvasState_e eState);

    /// A malformed layout is shown as a single window.
    void SetSplitLayout(const WndSplitLayout_t& layout);
    void GetSplitLayout(WndSplitLayout_t& layout) const { layout = m_layout; }
    /// Goes back to the layout that the canvas had when it was last shown.
    void RestoreSavedLayout();

    void AddRow() { Reshape(&WndSplitLayout_t::AddRow); }
    void AddColumn() { Reshape(&WndSplitLayout_t::AddColumn); }
    void RemoveRow() { Reshape(&WndSplitLayout_t::RemoveLastRow); }
    void RemoveColumn() { Reshape(&WndSplitLayout_t::RemoveLastColumn); }

    void SetState(SplitCanvasState_e eState);
    void SetEditColors(const SplitDlgColors& colors) { m_editColors = colors; }
    void SetButtonColors(const SplitBtnColors& colors) { m_buttonColors = colors; }
    void SetThumbColors(const QColor& tile, const QColor& line);
    QImage GetThumbImage() const;

signals:
    void sgnThumbnailPress();
    void sgnThumbnailRelease();

public slots:
    /// The widget has its final size only some time after it was first shown.
    void sltFirstShowEvent() { RebuildLines(); }

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    /// Takes the size at which the pointer finds the grid lines.
    void RebuildLines() { m_lineCanvas = size(); }
    void Reshape(void (WndSplitLayout_t::*change)());
    void FollowButton(SplitCanvasState_e eState);
    bool IsHot(const SplitEditLine_t& line) const;
    QLine PixelLine(const SplitEditLine_t& line, const QSize& size) const;
    QBrush TileBrush(int iHeight) const;
    void PaintThumbnail(QPainter& painter, const QSize& size) const;
    void PaintEditor(QPainter& painter) const;

    SplitCanvasState_e m_eState;
    WndSplitLayout_t m_layout = WndSplitLayout_t::Make(1, 1);
    WndSplitLayout_t m_savedLayout = m_layout;
    /// What a click turns the layout into. The click swaps the two, so the next one undoes it.
    std::optional<WndSplitLayout_t> m_alternative;

    SplitDlgColors m_editColors;
    SplitBtnColors m_buttonColors;
    QColor m_thumbTile;
    QColor m_thumbLine;
    QSizeF m_lineCanvas;
    bool m_bFirstShow = true;
};

} // namespace WindowModule
