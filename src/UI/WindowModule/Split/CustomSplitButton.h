/*
 * Declares a thumbnail button that keeps its look in a colour set, a state and a mode, and leaves
 * the drawing of the layout to a child canvas. Its owner sets these and the layout, then listens
 * for the click, enter and leave signals.
 */
#pragma once

#include "WindowModule/Split/EditSplitControl.h"

namespace WindowModule {

/// A button of the split chooser: a framed thumbnail of one layout.
class QCustomSplitButton : public QWidget
{
    Q_OBJECT

public:
    enum Mode_e {
        PresetMode = 0,
        CustomMode = 1, // leaves room at the top and right for a close mark
    };
    // Size of the frame in custom mode as a QRect; the drawn outline is one pixel wider and
    // higher.
    static constexpr QSize FrameSize{21, 17};

    explicit QCustomSplitButton(QWidget* pParent = nullptr);

    void SetColors(const SplitBtnColors& colors);
    void SetBgColor(const QColor& color);
    void SetDisableColor(const QColor& color);
    const SplitBtnColors& GetColors() const { return m_colors; }
    void SetMode(Mode_e eMode);
    // Changes the look only; it does not enable or disable the widget.
    void SetState(SplitCanvasState_e eState);
    void SetSplitLayout(const WndSplitLayout_t* pLayout);
    QImage GetThumbImage() const { return m_pCanvas->GetThumbImage(); }

signals:
    void sgnEnter();
    void sgnLeave();
    void clicked();

protected:
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent*) override { OnThumbnailPress(); }
    void mouseReleaseEvent(QMouseEvent*) override { OnThumbnaiilRelease(); }
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private slots:
    void OnThumbnailPress();
    void OnThumbnaiilRelease();

private:
    void FollowMouse(SplitCanvasState_e eState);
    QRect FrameRect() const;
    QColor FrameColor() const;

    // A child of this widget, so Qt deletes it together with the button.
    QEditSplitControl* const m_pCanvas;
    SplitBtnColors m_colors;
    SplitCanvasState_e m_eState = SplitCanvas_Normal;
    Mode_e m_eMode = PresetMode;
};

} // namespace WindowModule
