#pragma once

#include "widgets/WySliders.h"

#include <QWidget>

class QLabel;
class QTimer;

namespace WebBusinessModule {

/// The call timer: once a second the time since Restart as "mm:ss", with as many minute digits as needed.
class CTimeMeter : public QObject
{
    Q_OBJECT

public:
    explicit CTimeMeter(QObject* pParent = nullptr);

    void Restart();
    /// Keeps the count, so the text last sent stays valid.
    void Stop();

    /// The text of a count, without hours: 100 minutes read "100:00".
    static QString FormatTime(int iMinutes, int iSeconds);

signals:
    void SignalUpdateFormatTime(const QString& strFormatTime);

private slots:
    void OnTimeOut();

private:
    int m_iMinutes = 0;
    int m_iSeconds = 0;
    QTimer* m_pTimer;
};

/// The talk-volume slider. A press on the groove moves the handle straight there.
class CVolumeSlider : public WYGUI::WySliderWithoutNum
{
    Q_OBJECT

public:
    explicit CVolumeSlider(QWidget* pParent = nullptr);
    ~CVolumeSlider() override = default;

    /// The value under a press at x on a slider w wide, before the range clamps it.
    static int ValueAt(int iMinimum, int iMaximum, int iX, int iWidth);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
};

/// The shade that asks, over a call that found the other side busy, whether to call again.
class CNoResponseDialog : public QWidget
{
    Q_OBJECT

public:
    explicit CNoResponseDialog(QWidget* pParent = nullptr);
    ~CNoResponseDialog() override = default;

    void SetDeviceName(const QString& strName);

signals:
    /// True for Redial, false for Later. The owner hides or closes the shade.
    void SgnNoResponseAccept(bool bAccept);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private slots:
    void OnBtnClicked();

private:
    QWidget* m_pCentral;
    QLabel* m_pDeviceName;
};

/// The running talk time over the caller's video: a small tool window that its parent, the video area, carries along.
class CTalkTimeCover : public QWidget
{
    Q_OBJECT

public:
    explicit CTalkTimeCover(QWidget* pParent = nullptr);
    ~CTalkTimeCover() override;

    void SetText(const QString& strText);
    QString Text() const;
    /// Puts the cover at a point of its parent, and keeps it there while the parent moves.
    void PlaceAt(const QPoint& point);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QLabel* m_pLabel;
};

} // namespace WebBusinessModule
