#pragma once

#include "WindowModule/Cover/WndCover.h"
#include "WindowModule/SnapSearchInfo.h"

#include <QMargins>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace WYGUI {
class WyMenu;
}

namespace MonitorUI {

class CFrameMatting;

/// What CutAndSaveImage works on: a part of a picture file, to be written to another.
struct MattingCaptureInfo_t
{
    QString strSrcPath;
    QString strDstPath;
    QRect rect{0, 0, 0, 0}; // in the source picture's pixels
    int iTag = 0;           // the host's
};

/// Results of CutAndSaveImage.
enum CutResult_e : int { CutResult_Saved = 0, CutResult_TooLarge = 1, CutResult_TooWide = 2, CutResult_Failed = 3 };

/// Searches the option menu offers, one bit each.
enum MattingMenu_e : int {
    MattingMenu_Thumbnail = 1,
    MattingMenu_Face = 2,
    MattingMenu_Body = 4,
    MattingMenu_Vehicle = 8,
    MattingMenu_Searches = MattingMenu_Face | MattingMenu_Body | MattingMenu_Vehicle,
};

/// How a selection is being changed: which edge or corner follows the mouse, or the whole rectangle.
enum MattingHandle_e : int {
    Handle_None = 0,
    Handle_Top = 1,
    Handle_Bottom = 2,
    Handle_Left = 3,
    Handle_Right = 4,
    Handle_TopRight = 5,
    Handle_BottomLeft = 6,
    Handle_TopLeft = 7,
    Handle_Move = 8,
};

/// Which sides LimitSize moves.
enum LimitMode_e : int { Limit_KeepStart = 1, Limit_KeepEnd = 16, Limit_KeepCentre = 256 };

using SizeMapper = std::function<QSize(QSize)>;

/// The selection of a frame matting cover, in cover coordinates, and the rules by which it changes.
class FrameMattingWgt
{
public:
    /// The limit on the picture pixels that a selection may span when the size limit applies.
    static constexpr int MaxSourcePixels = 1000;
    static constexpr int MinResizeSide = 50;

    FrameMattingWgt() = default;
    virtual ~FrameMattingWgt() = default;

    void SetOwner(CFrameMatting* pOwner) { m_pOwner = pOwner; }
    CFrameMatting* GetOwner() const { return m_pOwner; }

    const QRectF& Rect() const { return m_rect; }
    void SetRect(const QRectF& rect) { m_rect = rect; }
    /// Qt's integer rectangle of the truncated corners: one pixel wider and taller than the floating one.
    QRect GetRect() const;
    QPoint GetStartPoint() const { return m_ptStart; }
    void SetStartPoint(const QPoint& point) { m_ptStart = point; }

    /// Changes the size with one edge or corner fixed, within the video rectangle; see MattingHandle_e.
    void ResizeByHandle(int iHandle, int iWidth, int iHeight);
    /// Cuts a side whose picture pixels exceed the limit. True when it changed anything.
    bool LimitSize(int iWidthMode, int iHeightMode);

private:
    CFrameMatting* m_pOwner = nullptr;
    QRectF m_rect;
    QPoint m_ptStart;
};

/// The button at the bottom-right corner of a selection, which opens the searches.
class CFrameMattingButton : public QPushButton
{
    Q_OBJECT

public:
    CFrameMattingButton(FrameMattingWgt* pHolder, QWidget* pParent);

signals:
    void SignalPressed();
    void SignalReleased();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    FrameMattingWgt* const m_pHolder;
};

/// A transparent cover on which a rectangle is dragged over a picture and handed to a search by picture. It lies
/// 15 pixels beyond the picture on every side, so that the operation button fits at a corner on the edge.
class CFrameMatting : public WindowModule::CWndCover
{
    Q_OBJECT

public:
    static constexpr int Margin = 15;

    enum State_e : int { State_Idle = 0, State_Drawing = 1, State_Selected = 2 };

    CFrameMatting(QWidget* pParent, int iKind);
    ~CFrameMatting() override;

    virtual void hide() { QWidget::hide(); }
    virtual void show() { QWidget::show(); }

    // Geometry
    static QSize GetCoverSize(const QSize& videoSize) { return videoSize + QSize(2 * Margin, 2 * Margin); }
    static QMargins GetCoverMargins() { return {Margin, Margin, Margin, Margin}; }
    void SetVideoRect(const QRect& rect) { m_videoRect = rect; }
    QRect GetVideoRect() const { return m_videoRect; }
    /// Keeps the selection where it was on the picture when the picture changes its size.
    void ScaleSelectRect(const QRect& newVideoRect);
    void ShowSelection(const QRect& rect);

    // Life of a matting
    void SetMattingEnabled(bool bEnabled);
    bool IsMattingEnabled() const { return m_bEnabled; }
    void SetWndShown(bool bShown);
    void SetMattingActive() { m_bActive = true; }
    bool IsMattingActive() const { return m_bActive; }
    /// Leaves the selection, hides the cover and tells the host through SignalMattingExit.
    void ExitMatting();
    void SetMenuMask(int iMask);
    int GetMenuMask() const { return m_iMenuMask; }
    void SetMattingType(int iType) { m_iMattingType = iType; }
    int GetMattingType() const { return m_iMattingType; }
    void SetEmbedMode(int iMode) { m_iEmbedMode = iMode; }
    int GetEmbedMode() const { return m_iEmbedMode; }
    void SetSizeMapper(SizeMapper mapper) { m_sizeMapper = std::move(mapper); }
    const SizeMapper& GetSizeMapper() const { return m_sizeMapper; }
    bool IsSizeLimited() const { return m_bSizeLimit; }
    int GetState() const { return m_iState; }

    // The selection and the records the host fills
    void SetSelectRect(const QRect& rect) { m_holder.SetRect(QRectF(rect)); }
    QRect GetSelectRect() const { return m_holder.GetRect(); }
    /// Takes every field that is set, except the search page.
    void SetSelectInfo(const WindowModule::SnapSearchInfo_t& info);
    WindowModule::SnapSearchInfo_t GetSelectInfo() const { return m_searchInfo; }
    void SetCaptureInfo(const MattingCaptureInfo_t& info) { m_captureInfo = info; }
    MattingCaptureInfo_t GetCaptureInfo() const { return m_captureInfo; }
    void SetFrameStamp(const QSize& size) { m_frameStamp = size; }
    QSize GetFrameStamp() const { return m_frameStamp; }
    void ApplySizeLimit();
    /// Takes over another cover's whole state; the hosts use it when they replace a cover by a new one.
    void CopyFrom(const CFrameMatting* pOther);

    // Pictures
    /// A CutResult_e. A write that fails counts as a failure.
    static int CutAndSaveImage(const MattingCaptureInfo_t& info);
    /// Saves the selected part of a picture shown in displayRect; the path written, or empty.
    static QString SaveMattingPicture(const QRect& selectRect, const QRect& displayRect, const QString& strPicPath);

    /// The text of the hint, and where it was drawn last.
    static QString HintText();
    QRect GetHintRect() const { return m_hintRect; }
    QAbstractButton* GetOperationButton() const { return m_pBtnOperator; }

    // For the selection holder
    void PlaceButton();
    void UpdateCover() { update(); }

signals:
    void SignalThumbnail(QRect SelectRect);
    void SignalFaceSearch(QRect SelectRect);
    void SignalBodySearch(QRect SelectRect);
    void SignalVehicleSearch(QRect SelectRect);
    void SignalMattingExit(int iMatType);
    void SignalPressPressEvent(QPoint ptPos);
    void SignalPressReleaseEvent(int nPosX, int nPosY);
    void SignalWheelEvent(QWheelEvent* event);
    void SignalKeyPressed(QKeyEvent* event);

protected slots:
    void OnOptBtnClick();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void SetFreeCorner(const QPoint& pos);
    void HoverSelection(const QPoint& pos);
    void DragSelection(const QPoint& globalPos);
    void EmitSearch(int iData);
    void DrawHint(QPainter& painter);
    void UpdateHintToolTip(const QPoint& pos);

    CFrameMattingButton* m_pBtnOperator = nullptr;
    QRect m_videoRect;
    QRect m_hintRect{0, 0, 0, 0};
    FrameMattingWgt m_holder;
    int m_iKind = 1;
    QPointer<WYGUI::WyMenu> m_pOptionMenu;
    WindowModule::SnapSearchInfo_t m_searchInfo;
    bool m_bEnabled = false;
    bool m_bShown = true;
    bool m_bClearing = false;
    bool m_bActive = false;
    MattingCaptureInfo_t m_captureInfo;
    int m_iState = State_Idle;
    int m_iHandle = Handle_None;
    int m_iMenuMask = MattingMenu_Searches;
    QSize m_frameStamp{0, 0};
    int m_iMattingType = 0;
    int m_iEmbedMode = 1;
    SizeMapper m_sizeMapper;
    QPoint m_ptDragOffset;
    bool m_bSizeLimit = false;
    bool m_bDragging = false;
    bool m_bFirstPress = true;
};

/// Merges into a record every field of another that is set (text not empty, rectangle not null, number not 0),
/// except the search page.
void MergeSetFields(WindowModule::SnapSearchInfo_t& target, const WindowModule::SnapSearchInfo_t& source);

/// "<folder><prefix>_<local time>.jpg" in the local data folder's "/Cache/Fyndra/", which it creates.
QString FyndraCacheFile(const QString& strPrefix);

} // namespace MonitorUI
