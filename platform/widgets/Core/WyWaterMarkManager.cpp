/*
 * Covers host widgets with a repeated, tilted text, using one transparent child layer per host.
 * The manager keeps the current data and a list of the layers; SetWaterMark stores the new data
 * first and then has each layer drop its cached picture. Paint does the tiling and takes its data
 * as an argument, so it also works on a painter that belongs to no layer.
 */
#include "widgets/WyWaterMarkManager.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace WYGUI {
namespace {

constexpr auto LayerName = "waterMarkLayer";

bool IsShown(const WyWaterMarkManager::WaterMarkData& data)
{
    return data.bEnable && !data.strText.isEmpty();
}

/// Stays as large as its parent and above that parent's other children.
class CWaterMarkLayer : public QWidget
{
public:
    explicit CWaterMarkLayer(QWidget* host) : QWidget(host)
    {
        setObjectName(LayerName);
        // Without this the layer, lying on top, would catch the clicks meant for the host's
        // widgets.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(host->size());
        host->installEventFilter(this);
    }

    void Refresh()
    {
        // An empty pixmap differs in size from a visible layer, which makes the next paintEvent
        // draw the pattern again.
        m_pattern = {};
        setVisible(IsShown(WyWaterMarkManager::Instance().GetWaterMark()));
        update();
    }

protected:
    // Watches the host. A child added later is stacked above this layer, so the layer raises
    // itself again once that child is polished.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            resize(parentWidget()->size());
        else if (event->type() == QEvent::ChildPolished || event->type() == QEvent::Show)
            raise();
        return false;
    }

    void showEvent(QShowEvent*) override { raise(); }

    void paintEvent(QPaintEvent*) override
    {
        // Every video frame below repaints a piece of this layer, so the pattern is drawn only when it changes.
        if (m_pattern.size() != size()) {
            m_pattern = QPixmap(size());
            m_pattern.fill(Qt::transparent);
            QPainter painter(&m_pattern);
            WyWaterMarkManager::Paint(painter, rect(), WyWaterMarkManager::Instance().GetWaterMark());
        }
        QPainter(this).drawPixmap(0, 0, m_pattern);
    }

private:
    QPixmap m_pattern;
};

QWidget* LayerOf(const QWidget* host)
{
    // A nested host may have a layer of its own, which a recursive search could take for this
    // one's.
    return host ? host->findChild<QWidget*>(LayerName, Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

void WyWaterMarkManager::SetWaterMark(const WaterMarkData& data)
{
    m_data = data;
    // Layers are deleted along with their hosts, so null entries go before the loop calls the
    // rest.
    m_layers.removeAll(nullptr);
    for (QWidget* layer : std::as_const(m_layers))
        static_cast<CWaterMarkLayer*>(layer)->Refresh();
}

void WyWaterMarkManager::CreateWaterMarkWidget(QWidget* host)
{
    if (!host || LayerOf(host))
        return;
    auto* layer = new CWaterMarkLayer(host);
    layer->Refresh();
    m_layers.removeAll(nullptr);
    m_layers.append(layer);
}

void WyWaterMarkManager::DestroyWaterMarkWidget(QWidget* host)
{
    // Deleting null does nothing, so a host without a layer is fine. The list is tidied at the
    // next create or set.
    delete LayerOf(host);
}

void WyWaterMarkManager::Paint(QPainter& painter, const QRect& area, const WaterMarkData& data)
{
    if (!IsShown(data))
        return;

    QFont font = painter.font();
    font.setPixelSize(std::max(data.iFontSize, 1));
    // The text counts as at least 1x1 and negative gaps as 0, so both steps are positive and the
    // loops end. A 100x20 text with gaps of 60 and 40 gives a step of 160x60.
    const QSize text = QFontMetrics(font).size(0, data.strText).expandedTo({1, 1});
    const QSize step = text + QSize(data.iHorizontalSpace, data.iVerticalSpace).expandedTo({0, 0});
    // Half the diagonal, so the tiled square covers the area at any angle: 800x600 gives 500.
    const int reach = static_cast<int>(std::hypot(area.width(), area.height()) / 2);

    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(QColor(qRgb(data.iRed, data.iGreen, data.iBlue)));
    painter.setOpacity(data.iOpacity / 100.0);
    painter.translate(area.center());
    // Qt turns clockwise for positive angles; the minus makes the text rise to the right.
    painter.rotate(-data.iAngle);
    bool staggered = false;
    // Every other row starts half a step further left, as in brickwork: with a reach of 500 and a
    // step of 160 the rows begin at -500, -580, -500.
    for (int y = -reach; y < reach; y += step.height(), staggered = !staggered) {
        for (int x = -reach - (staggered ? step.width() / 2 : 0); x < reach; x += step.width())
            painter.drawText(QRect(QPoint(x, y), text), Qt::AlignCenter | Qt::TextDontClip, data.strText);
    }
    painter.restore();
}

} // namespace WYGUI
