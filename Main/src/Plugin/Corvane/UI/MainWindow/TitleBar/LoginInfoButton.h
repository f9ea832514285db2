#pragma once

#include <QPushButton>

namespace Corvane {

/// An entry of the user pop-up: an icon, a text that may look like a link, and a dot that says there is news.
class CLoginInfoButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor TextColor MEMBER m_textColor)
    Q_PROPERTY(QColor TextBrandColor MEMBER m_linkColor)
    Q_PROPERTY(QColor BtnNormalColor MEMBER m_normalColor)
    Q_PROPERTY(QColor BtnHoverColor MEMBER m_hoverColor)
    Q_PROPERTY(QColor BtnPressedColor MEMBER m_pressedColor)

public:
    explicit CLoginInfoButton(QWidget* parent = nullptr);

    void SetIconPath(const QString& strPath) { m_strIconPath = strPath; }
    void SetLinkStyle(bool bLink) { m_bLink = bLink; }
    void SetRedDotVisible(bool bVisible);
    bool IsRedDotVisible() const { return m_bRedDot; }
    QRect TextRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor GroundColor() const;

    QString m_strIconPath;
    bool m_bLink = false;
    bool m_bRedDot = false;
    QColor m_textColor;
    QColor m_linkColor;
    QColor m_normalColor;
    QColor m_hoverColor;
    QColor m_pressedColor;
};

} // namespace Corvane
