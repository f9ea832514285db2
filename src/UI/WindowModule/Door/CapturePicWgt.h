#pragma once

#include "WindowModule/Cover/WndCover.h"

#include <QColor>
#include <QTimer>

class QLabel;

namespace WindowModule {

enum CaptureHost_e : int {
    CaptureHost_Live = 1, // plate pictures
    CaptureHost_Playback = 2,
    CaptureHost_Door = 4,
    CaptureHost_Face = 8,
};

enum CaptureShow_e : int { CaptureShow_Hidden = 0, CaptureShow_Placeholder = 1, CaptureShow_Picture = 2 };

/// The size of a plain captured-picture cover on a window of a host kind; an empty size keeps the cover's own.
QSize CaptureCoverSize(int iHostKind, int iPicKind, const QSize& host);
/// Whether a plain cover of that size is small enough for the window.
bool CaptureCoverFits(int iHostKind, const QSize& cover, const QSize& host);

/// Shows the picture captured with an event in the top-right corner of a window, and hides itself 5 s after the last.
class CCapturePicWgt : public CWndCover
{
    Q_OBJECT

public:
    static constexpr int HideDelayMs = 5000;

    CCapturePicWgt(QWidget* pParent, bool bToolWindow);

    CoverType_e GetCoverType() const override { return CoverType_CapturePicture; }

    virtual int SetPicture(const QPixmap& picture, const QVariant& description);
    virtual void ClearPicture();
    virtual void ResizeByHost(const QSize& host);
    virtual bool FitsHost(const QSize& host) const;
    virtual void ShowPlaceholder();

    void SetHostKind(int iKind);
    int GetHostKind() const { return m_iHostKind; }
    void SetShowState(int iState) { m_iShowState = iState; }
    int GetShowState() const { return m_iShowState; }
    void SetPicKind(int iKind, const QSize& host);
    QRect GetCoverRect() const { return m_coverRect; }
    QPoint GetCoverPos(const QSize& host) const;
    /// Sizes the cover to its host and shows it at its corner, on top; hides it when it does not fit or !bWanted.
    void FollowHost(const QSize& host, bool bWanted);
    void RestartHideTimer();

signals:
    void SignalCaptureWndHide();

public slots:
    void OnHideTimeOut();

protected:
    /// For the door variant, which brings its own form.
    CCapturePicWgt(QWidget* pParent, bool bToolWindow, const char* szObjectName);
    void hideEvent(QHideEvent* pEvent) override;
    void ApplyCoverSize(const QSize& size);

private:
    QLabel* m_pPicture = nullptr;
    int m_iHostKind = 0;
    int m_iShowState = CaptureShow_Hidden;
    QTimer m_hideTimer;
    QRect m_coverRect;
    int m_iPicKind = 0;
};

/// The door variant: a card with the event's type on a coloured title, its picture, person, door and time.
class CDoorCapturePicWgt : public CCapturePicWgt
{
    Q_OBJECT
    Q_PROPERTY(QColor clrTitleNormal MEMBER m_clrTitleNormal)
    Q_PROPERTY(QColor clrTitleAlarm MEMBER m_clrTitleAlarm)
    Q_PROPERTY(QColor clrTitleAbnormal MEMBER m_clrTitleAbnormal)
    Q_PROPERTY(QColor clrBackgroundNormal MEMBER m_clrBackgroundNormal)
    Q_PROPERTY(QColor clrBackgroundAlarm MEMBER m_clrBackgroundAlarm)
    Q_PROPERTY(QColor clrBackgroundAbnormal MEMBER m_clrBackgroundAbnormal)

public:
    static constexpr QSize CardSize{128, 162};

    CDoorCapturePicWgt(QWidget* pParent, bool bToolWindow);

    int SetPicture(const QPixmap& picture, const QVariant& description) override;
    void ClearPicture() override;
    void ResizeByHost(const QSize& host) override;
    bool FitsHost(const QSize& host) const override;
    void ShowPlaceholder() override;


private:
    QLabel* AddLabel(QLayout* pLayout, const char* szName);

    QWidget* m_pRoot = nullptr;
    QWidget* m_pType = nullptr;
    QLabel* m_pEventType = nullptr;
    QLabel* m_pPicture = nullptr;
    QLabel* m_pName = nullptr;
    QLabel* m_pPointName = nullptr;
    QLabel* m_pTime = nullptr;
    QColor m_clrTitleNormal{"#3d4a5c"};
    QColor m_clrTitleAlarm{"#c0392b"};
    QColor m_clrTitleAbnormal{"#d68910"};
    QColor m_clrBackgroundNormal{20, 24, 30, 220};
    QColor m_clrBackgroundAlarm{60, 20, 20, 220};
    QColor m_clrBackgroundAbnormal{60, 45, 15, 220};
};

/// The colours of a door event: 0 normal, 1 alarm, 2 abnormal, by its type and the category of that type.
int DoorEventColourKind(int iEventType, int iCategory);

} // namespace WindowModule
