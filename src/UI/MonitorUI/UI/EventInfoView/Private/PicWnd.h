#pragma once

#include <QPixmap>
#include <QVariant>
#include <QWidget>

#include <string>

class QPushButton;
struct FyndraPicState_t;

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {
struct SnapSearchInfo_t;
}

namespace MonitorUI {

class CFrameMatting;
class CFyndraSearch;
struct FyndraTarget_t;

/// Shows one event picture, which can be zoomed and dragged, and hands a part of it to the search module.
class CPicWnd : public QWidget
{
    Q_OBJECT

public:
    enum ShowMode_e { Fit = 0, Zoomable = 1 };

    static constexpr int MinZoom = 100;
    static constexpr int MaxZoom = 500;
    static constexpr int ZoomStep = 25;

    explicit CPicWnd(QWidget* parent = nullptr);

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    void SetShowMode(int iMode) { m_iShowMode = iMode; }
    int GetShowMode() const { return m_iShowMode; }
    void SetSessionID(int iSessionId) { m_iSessionId = iSessionId; }
    void SetChannelInfo(const std::string& strChannelId, qint64 nCaptureTime);
    void SetBackgroundColor(bool bOn, const QString& strColorName);
    void SetDbClickEnabled(bool bEnabled) { m_bDbClickEnabled = bEnabled; }
    /// A button in the lower left corner that asks for the picture to be saved.
    void SetDownloadEnabled(bool bEnabled);

    // The picture
    void SetPicPath(const QString& strPath) { m_strPicPath = strPath; }
    QString GetPicPath() const { return m_strPicPath; }
    /// The same picture without rules, from which the search picture is cut.
    void SetSourcePicPath(const QString& strPath) { m_strSourcePicPath = strPath; }
    QString GetSourcePicPath() const { return m_strSourcePicPath; }
    void SetPixmap(const QPixmap& pixmap);
    void ClearPicture();
    void ShowEmptyPicture();
    bool IsPlaceholderShown() const { return m_bPlaceholder; }

    // Where it lies
    QRect GetFitRect() const;
    /// The part of the window that the picture covers.
    QRect GetPictureRect() const;
    /// The whole picture as zoomed and dragged, which may reach beyond the window.
    QRect GetZoomedRect() const { return m_rcPicture; }
    bool IsPictureInView() const;

    // Zoom
    void ZoomIn(const QPoint& ptAnchor);
    void ZoomOut(const QPoint& ptAnchor);
    void ZoomInCenter();
    void ZoomOutCenter();
    void ZoomReset();
    int GetZoom() const { return m_iZoom; }
    bool IsMaxZoom() const { return m_iZoom == MaxZoom; }
    bool IsMinZoom() const { return m_iZoom == MinZoom; }
    void SaveZoomState();
    void RestoreZoomState();

    // Work on the picture: a rectangle drawn over it, or the device's quick target search
    bool IsMattingActive() const;
    /// While a rectangle is drawn or a search waits for its result.
    bool IsBusy() const;
    bool IsIdle() const { return !IsBusy(); }
    /// Type 1 for a rectangle of its own, 2 for one drawn within a search.
    void StartMattingManual();
    void StartMattingFyndra();
    void StartFyndraSearch(const std::string& strDeviceId);
    void ExitFyndraAndMatting();
    void SetMattingEnabled(bool bEnabled);
    void ReleaseFyndraSearch();
    void RestoreFyndraState(const FyndraPicState_t& stuState);
    QRect GetMattingSelectRect() const;
    QRect GetMattingVideoRect() const;
    QVector<FyndraTarget_t> GetFyndraTargetRects() const;

    // For an owner that forwards its mouse events
    void HandleMousePress(QMouseEvent* event);
    void HandleMouseMove(QMouseEvent* event);
    void HandleMouseRelease(QMouseEvent* event);
    void HandleWheel(QWheelEvent* event);

    /// Posts a search by picture to the search module, when the user may search; `vtRequest` holds a
    /// WindowModule::SnapSearchInfo_t. A request without a picture is not sent.
    void GoToSearchCenter(const QVariant& vtRequest);

signals:
    void SignalDownloadPic();
    void SignalFyndraManuSearchEnable(bool bEnable);
    void SignalMattingExit(int iMatType);
    void SignalGoToSearch();
    void SignalWiattingStateChange(bool bWaiting);
    void SiganlDbClickEvent();

protected:
    void OnJumpFyndraSearch(int iObjectType, const QString& strPath);
    void OnBodySearchByPic(const QRect& rect);
    void OnFaceSearchByPic(const QRect& rect);
    void OnVehicleSearchByPic(const QRect& rect);
    void OnFyndraWndMouseRelaseEvent();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool CanChangePicture() const;
    bool IsOverlayEnabled() const;
    void UpdateOverlayRect();
    void ShowFrameMatting();
    void PlaceFrameMatting(const QRect& rcPicture);
    void RestoreMatting(int iMattingType, const FyndraPicState_t& stuState);
    void CreateFyndraSearch();
    void ShowFyndraTargets(const QVector<FyndraTarget_t>& vecTargets);
    void SearchBySelection(const QRect& rect, const char* szPage);
    WindowModule::SnapSearchInfo_t CaptureRecord() const;
    void MoveDownloadButton();
    void SetDownloadButtonVisible(bool bVisible);

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    CFyndraSearch* m_pFyndraSearch = nullptr;
    CFrameMatting* m_pFrameMatting = nullptr;
    QPushButton* m_pDownloadButton = nullptr;
    QPixmap m_picture;
    QRect m_rcPicture;
    QRect m_rcSavedPicture;
    QString m_strPicPath;
    QString m_strSourcePicPath;
    std::string m_strChannelId;
    qint64 m_nCaptureTime = 0;
    int m_iPicWidth = 0;
    int m_iPicHeight = 0;
    bool m_bPlaceholder = false;
    int m_iShowMode = Fit;
    int m_iSessionId = -1;
    int m_iZoom = MinZoom;
    int m_iSavedZoom = MinZoom;
    bool m_bDragging = false;
    QPoint m_ptLastDrag;
    bool m_bBackground = false;
    QColor m_clrBackground;
    QPoint m_ptAnchor;
    bool m_bAnchorSet = false;
    bool m_bDbClickEnabled = false;
};

} // namespace MonitorUI
