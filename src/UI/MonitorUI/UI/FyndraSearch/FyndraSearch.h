#pragma once

#include "WindowModule/SnapSearchInfo.h"
#include "api/device/TargetFunction.h"

#include <QImage>
#include <QPushButton>
#include <QVector>
#include <QWidget>

#include <memory>

class QLabel;
class QMovie;
class QTimer;

namespace Vicore {
class CInterfaceSetManager;
}

namespace MonitorUI {

enum FyndraTargetType_e : int { FyndraTarget_Face = 1, FyndraTarget_Body = 2, FyndraTarget_Vehicle = 3 };

/// One target found on a frame.
struct FyndraTarget_t
{
    int iIndex = 0; // in the result it came from, before sorting
    int iType = 0;  // a FyndraTargetType_e
    bool bPressed = false;
    bool bSelected = false;
    QRect rcDisplay; // in overlay coordinates
    QRect rcPicture; // in pixels of the captured frame
};

// The arithmetic of the overlay, without a widget.
namespace FyndraGeometry {
/// The frame sent to the device: at most 1920 x 1080, aspect kept. Returns the factor it was reduced by.
float ScaleImageDown(QImage& image);
/// A result rectangle, in pixels of the picture sent, in pixels of the whole frame.
QRect ResultToPicture(const DeviceFuncLogical::TargetSearchResult_t& result, float fCompressScale);
/// Edges scaled one by one, inclusive edges kept.
QRect PictureToDisplay(const QRect& picture, float sx, float sy);
/// The waiting label's rectangle in a video rectangle.
QRect WaitingLabelRect(const QSize& video);
/// Where the 24 x 24 search button goes for a target's corner.
QPoint SearchButtonPos(const QPoint& corner, const QSize& video);
/// The picture as JPEG of the quality searches are made with; empty when it cannot be encoded.
QByteArray ImageToJpegBuffer(const QImage& image);
} // namespace FyndraGeometry

/// The button that searches by one target's picture.
class CFyndraSearchButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CFyndraSearchButton(QWidget* pParent = nullptr) : QPushButton(pParent) {}
    ~CFyndraSearchButton() override = default;

    FyndraTarget_t GetTarget() const { return m_target; }
    void SetTarget(const FyndraTarget_t& target) { m_target = target; }

private:
    FyndraTarget_t m_target;
};

/// A transparent layer over a captured frame: has the device find faces, bodies and vehicles on it, outlines them,
/// and hands the picture of the one chosen to a search.
class CFyndraSearch : public QWidget, public DeviceFuncLogical::ITargetFunctionObserver
{
    Q_OBJECT

public:
    static constexpr int AnimationInterval = 40; // ms
    static constexpr int JpegQuality = 98;

    explicit CFyndraSearch(QWidget* pParent = nullptr);
    ~CFyndraSearch() override;

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager);
    /// Before the overlay goes: it is then no observer any more.
    void ResetInterfaceSetManager();

    void SetSearchEnabled(bool bEnabled) { m_bEnabled = bEnabled; }
    bool IsSearchEnabled() const { return m_bEnabled; }
    bool IsWaiting() const { return m_bWaiting; }
    void SetImagePath(const QString& strPath) { m_strImagePath = strPath; }
    QString GetImagePath() const { return m_strImagePath; }
    void SetCaptureSize(int iWidth, int iHeight);
    QSize GetCaptureSize() const { return {m_iCaptureWidth, m_iCaptureHeight}; }
    /// Takes every field that is set, except the search page.
    void SetCaptureInfo(const WindowModule::SnapSearchInfo_t& info);
    WindowModule::SnapSearchInfo_t GetCaptureInfo() const { return m_captureInfo; }
    float GetCompressScale() const { return m_fCompressScale; }
    int GetRequestId() const { return m_iRequestId; }

    void SetVideoRect(const QRect& rect) { m_videoRect = rect; }
    QRect GetVideoRect() const { return m_videoRect; }
    /// Maps the targets to a new size of the frame.
    void UpdateVideoRect(const QRect& rect);
    void SetOverlayVisible(bool bVisible);
    bool IsOverlayVisible() const { return m_bVisible; }
    void SetShowAllowed(bool bAllowed);

    /// Targets that the host has already, shown without a search.
    void SetTargets(const QVector<FyndraTarget_t>& targets);
    QVector<FyndraTarget_t> GetTargetRects() const { return m_targets; }
    /// Clears the overlay and hides it.
    void ResetView();
    void LayoutWaitingLabel();
    void HideTargetButtons();

    /// Cuts a rectangle of the overlay out of the whole frame; the file written, or empty.
    virtual QString SaveMattingPicture(const QRect& rect);
    virtual void SetPictureRect(const QRect& /*rect*/) {}
    /// Has the device search the frame at the path. iSessionId is the device's login session.
    virtual void StartFyndarSeach(const QString& strImagePath, const std::string& strDeviceID, int iSessionId);
    virtual void OnSearchBtnClick();
    virtual void Reset();
    virtual void ShowTargetButton(const FyndraTarget_t& target);
    virtual void SetTargetResults(const std::vector<DeviceFuncLogical::TargetSearchResult_t>& vecResults);

    // ITargetFunctionObserver, on a logic thread
    void OnNotify(const Param& param) override { emit SignalNotifyBodyFunctionState(param); }

signals:
    void SignalNotifyBodyFunctionState(DeviceFuncLogical::ITargetFunctionObserver::Param struParam);
    void SignalJumpFyndraSearch(int iObjectType, const QString& strimagePath);
    void SignalFyndraManuSearchEnable(bool bEnable);
    void SignalWiattingStateChange(bool bWaiting);
    void SingalExitFyndra();
    void SingalMouseRelaseEvent();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

    /// Where a target is drawn and pointed at; the variant maps its picture rectangle.
    virtual QRect DisplayRectOf(const FyndraTarget_t& target) const { return target.rcDisplay; }
    QSizeF DisplayScale() const;
    void RemapTargets();
    void ShowBadge(const FyndraTarget_t& target, const QRect& display);
    QString SaveCut(const QImage& cut) const;
    void SetButtonTarget(const FyndraTarget_t& target);
    /// Cuts the button's target out of the frame, and hands it to a search.
    void SearchByButtonTarget(const QRect& cut);
    std::shared_ptr<DeviceFuncLogical::ITargetFunction> TargetFunction() const;
    void EndWaiting();
    void FailSearch(int iResult, int iSessionId);
    void HandleTargetSearchResult(const Param& param);

    CFyndraSearchButton* m_pSearchBtn = nullptr;
    QVector<FyndraTarget_t> m_targets;
    QRect m_videoRect;
    WindowModule::SnapSearchInfo_t m_captureInfo;
    int m_iCaptureWidth = 0;
    int m_iCaptureHeight = 0;
    bool m_bPressing = false;

private slots:
    void OnNotifyBodyFunctionState(const DeviceFuncLogical::ITargetFunctionObserver::Param& param);
    void OnSearchBtnClicked() { OnSearchBtnClick(); }
    void OnMovieTimeOut();

private:
    void InitUI();
    void StartWaitingDisplay(const QString& strImagePath);

    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    std::weak_ptr<DeviceFuncLogical::ITargetFunction> m_pObserved;
    QWidget* m_pTypeBadge = nullptr;
    QLabel* m_pTypeLabel = nullptr;
    QLabel* m_pWaitingLabel = nullptr;
    QMovie* m_pMovie = nullptr;
    QTimer* m_pFrameTimer = nullptr;
    QString m_strImagePath;
    int m_iRequestId = -1;
    int m_iAnimationFrame = 0;
    float m_fCompressScale = 1.0f;
    bool m_bEnabled = false;
    bool m_bWaiting = true;
    bool m_bClearing = false;
    bool m_bVisible = false;
    bool m_bShowAllowed = true;
};

} // namespace MonitorUI
