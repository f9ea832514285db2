#pragma once

#include <QDialog>
#include <QPropertyAnimation>
#include <QTimer>

namespace WindowModule {

/// The bar that slides down from the top of a full-screen area, and back up a while after the pointer has left it.
class CScreenTopFloatDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CScreenTopFloatDlg(QWidget* pParent = nullptr);

    void SetFloatShown(bool bShow);
    /// Hides the bar without sliding.
    void HideFloat();
    /// Keeps the bar down, for example while one of its pop-ups is open.
    void SetHold(bool bHold);

signals:
    void SignalHideDlg();

protected:
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private slots:
    void OnAnimationFinished();
    void OnTimeOut();

private:
    void RestartHideTimer();

    QPropertyAnimation m_slide;
    QTimer m_hideTimer;
    bool m_bShown = false;
    bool m_bMouseInside = false;
    bool m_bHeld = false;
};

} // namespace WindowModule
