#pragma once

#include <QPushButton>

namespace Corvane {

/// An entry of the user pop-up: an icon, a text that may look like a link, and a dot that says there is news.
/// It paints nothing until it has been reset, and reports a click on the release of the left button alone.
class CLoginInfoButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor TextColor MEMBER m_textColor)
    Q_PROPERTY(QColor TextBrandColor MEMBER m_textBrandColor)
    Q_PROPERTY(QColor BtnNormalColor MEMBER m_btnNormalColor)
    Q_PROPERTY(QColor BtnHoverColor MEMBER m_btnHoverColor)
    Q_PROPERTY(QColor BtnPressedColor MEMBER m_btnPressedColor)

public:
    enum class LookState_e { Inactive = 0, Normal = 1, Hover = 2, Pressed = 3 };

    explicit CLoginInfoButton(QWidget* parent = nullptr);

    void ResetState();
    void SetContentMargins(int iIconLeft, int iTop, int iRight, int iBottom, int iTextLeft);
    void SetIconPaths(const QString& strNormal, const QString& strHover, const QString& strPressed,
                      const QSize& iconSize);
    // Neither repaints: the caller sets them before the entry is shown.
    void SetRedDotVisible(bool bVisible) { m_bRedDot = bVisible; }
    void SetLinkStyle(bool bLink) { m_bLinkStyle = bLink; }

    LookState_e GetLookState() const { return m_eState; }
    bool IsRedDotVisible() const { return m_bRedDot; }
    bool IsLinkStyle() const { return m_bLinkStyle; }
    /// Where the text is drawn.
    QRect TextRect() const;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetLookState(LookState_e eState);
    QColor GroundColor() const;
    QString CurrentIconPath() const;
    void PaintRedDot(QPainter& painter, const QRect& textRect) const;

    LookState_e m_eState = LookState_e::Inactive;
    QString m_strNormalIcon;
    QString m_strHoverIcon;
    QString m_strPressedIcon;
    QSize m_iconSize;
    int m_iIconLeft = 0;
    int m_iTop = 0;
    int m_iRight = 0;
    int m_iBottom = 0;
    int m_iTextLeft = 0;
    bool m_bRedDot = false;
    bool m_bLinkStyle = false;
    QColor m_textColor;
    QColor m_textBrandColor;
    QColor m_btnNormalColor;
    QColor m_btnHoverColor;
    QColor m_btnPressedColor;
};

} // namespace Corvane
