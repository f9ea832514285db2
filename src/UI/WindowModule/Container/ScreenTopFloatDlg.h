#pragma once

#include <QDialog>
#include <QPropertyAnimation>

class QTimer;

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
    /// Made after the first slide in; until then nothing waits to slide the bar out.
    QTimer* m_pHideTimer = nullptr;
    bool m_bShown = false;
    bool m_bMouseInside = false;
    bool m_bHeld = false;
};

} // namespace WindowModule
