#include "Corvane/MainWindow/Navigation/NavigationItemButton.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"

#include <QDomDocument>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace Corvane {

using namespace FormParts;
using namespace std::chrono_literals;

namespace {

constexpr int ButtonHeight = 50;
constexpr int IconLeft = 16;
constexpr auto HoverPollInterval = 100ms;

QPixmap RenderIcon(const QString& strPath, const QColor& color, qreal dPixelRatio)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSvgRenderer renderer(RecolorSvg(file.readAll(), color));
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(renderer.defaultSize() * dPixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(dPixelRatio);
    return pixmap;
}

} // namespace

QByteArray RecolorSvg(const QByteArray& svg, const QColor& color)
{
    QDomDocument document;
    document.setContent(svg);
    const QDomNodeList paths = document.elementsByTagName("path");
    for (int i = 0; i < paths.size(); ++i) {
        QDomElement path = paths.at(i).toElement();
        path.setAttribute("fill-opacity", QString::number(color.alphaF(), 'f', 2));
        path.setAttribute("fill", QString("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue()));
    }
    return document.toByteArray();
}

CNavigationItemButton::CNavigationItemButton(QWidget* parent)
    : QPushButton(parent), m_pIndicator(Create<QLabel>(this, "lblIndicator", {16, 16}))
{
    setFixedHeight(ButtonHeight);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    setCheckable(true);
    setProperty("navigationState", "expand");
    Row(this, 0, {Stretch, m_pIndicator}, {0, 0, 12, 0});
    m_pIndicator->hide();

    m_hoverPoll.setInterval(HoverPollInterval);
    connect(&m_hoverPoll, &QTimer::timeout, this, &CNavigationItemButton::OnTimeOut);
    // The entry's name for it, until its first show gives it its own and its style sheet.
    setObjectName("btnItem");
}

void CNavigationItemButton::SetItemInfo(int iIndex, int iLevel, const QStringList& listIcon, const QString& strName,
                                        bool bHasChild)
{
    m_iIndex = iIndex;
    m_bHasChild = bHasChild;
    m_strIconPath = iLevel == 0 ? listIcon.value(0) : QString();
    setText(QString(strName).replace('&', "&&"));
    setToolTip(strName);
    m_pIndicator->setVisible(bHasChild);
    if (bHasChild)
        setProperty("ExpandStatus", "Normal");

    const QString strLevel = iLevel == 0 ? "Level0" : "NoLevel0";
    setProperty("index", QString::number(iIndex));
    setProperty("level", QString::number(iLevel));
    setProperty("LevelProperty", strLevel);
    WYGUI::SetStyleProperty(this, "ChildProperty", strLevel + (bHasChild ? "HasChild" : "NoChild"));
}

void CNavigationItemButton::SetExpand(bool bOpen)
{
    WYGUI::SetStyleProperty(m_pIndicator, "ExpandStatus", bOpen ? "Expand" : "Normal");
}

void CNavigationItemButton::SetNavigationState(bool bExpanded)
{
    m_bPanelExpanded = bExpanded;
    m_pIndicator->setVisible(bExpanded && m_bHasChild);
    WYGUI::SetStyleProperty(this, "navigationState", bExpanded ? "expand" : "retract");
}

void CNavigationItemButton::mousePressEvent(QMouseEvent* event)
{
    emit SgnItemClicked(m_iIndex);
    QPushButton::mousePressEvent(event);
}

void CNavigationItemButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        emit SgnItemClicked(m_iIndex);
    QPushButton::keyPressEvent(event);
}

void CNavigationItemButton::enterEvent(QEvent*)
{
    // Closing the entry's own menu brings a second enter event, which must not open it again.
    if (m_hoverPoll.isActive())
        return;
    emit SgnItemEnter(m_iIndex);
    SetHovered(true);
    m_hoverPoll.start();
}

void CNavigationItemButton::OnTimeOut()
{
    if (isVisible() && rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    m_hoverPoll.stop();
    emit SgnItemLeave(m_iIndex);
    SetHovered(false);
}

void CNavigationItemButton::SetHovered(bool bHovered)
{
    for (QWidget* pWidget : std::initializer_list<QWidget*>{this, m_pIndicator})
        WYGUI::SetStyleProperty(pWidget, "state", bHovered ? "hover" : "");
}

void CNavigationItemButton::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    if (!std::exchange(m_bFirstShow, false))
        return;
    setObjectName("CNavigationItemButton");
    RMX::ApplyStyleSheet(this, NavigationSkinFolder);
    if (m_strIconPath.isEmpty())
        return;
    m_normalIcon = RenderIcon(m_strIconPath, m_normalColor, devicePixelRatioF());
    m_hoverIcon = RenderIcon(m_strIconPath, m_hoverColor, devicePixelRatioF());
    m_selectIcon = RenderIcon(m_strIconPath, m_selectColor, devicePixelRatioF());
}

const QPixmap& CNavigationItemButton::CurrentIcon() const
{
    if (!isEnabled())
        return m_normalIcon;
    if (isChecked() && (!m_bPanelExpanded || !m_bHasChild))
        return m_selectIcon;
    return isDown() || m_hoverPoll.isActive() ? m_hoverIcon : m_normalIcon;
}

void CNavigationItemButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    const QPixmap& icon = CurrentIcon();
    if (!icon.isNull())
        QPainter(this).drawPixmap(IconLeft, (height() - qRound(icon.height() / icon.devicePixelRatio())) / 2, icon);
}

} // namespace Corvane
