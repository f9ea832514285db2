#pragma once

#include <QPushButton>
#include <QTimer>

class QLabel;

namespace Corvane {

inline constexpr auto NavigationSkinFolder = "Corvane/Navigation";

/// The SVG drawing with every path filled in `color`.
QByteArray RecolorSvg(const QByteArray& svg, const QColor& color);

/// The button of a navigation entry. Its style sheet selects on the properties that it sets, and colours its icon.
class CNavigationItemButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor normalColor MEMBER m_normalColor)
    Q_PROPERTY(QColor hoverColor MEMBER m_hoverColor)
    Q_PROPERTY(QColor selectColor MEMBER m_selectColor)

public:
    explicit CNavigationItemButton(QWidget* parent = nullptr);

    /// Only top-level entries draw their icon.
    void SetItemInfo(int iIndex, int iLevel, const QStringList& listIcon, const QString& strName, bool bHasChild);
    void SetExpand(bool bOpen);
    void SetNavigationState(bool bExpanded);

signals:
    /// On the press.
    void SgnItemClicked(int index);
    void SgnItemEnter(int index);
    void SgnItemLeave(int index);

protected:
    /// Only the panel's selection checks the button.
    void nextCheckState() override {}
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnTimeOut();
    void SetHovered(bool bHovered);
    const QPixmap& CurrentIcon() const;

    QLabel* m_pIndicator;
    /// A menu beside the entry grabs the mouse, so that no leave event would come.
    QTimer m_hoverPoll;
    int m_iIndex = -1;
    bool m_bHasChild = false;
    bool m_bPanelExpanded = true;
    bool m_bFirstShow = true;
    QString m_strIconPath;
    QColor m_normalColor;
    QColor m_hoverColor;
    QColor m_selectColor;
    QPixmap m_normalIcon;
    QPixmap m_hoverIcon;
    QPixmap m_selectIcon;
};

} // namespace Corvane
