#pragma once

#include <QWidget>

class QLabel;

namespace WindowModule {

/// Marks the point of a fisheye picture at which its linked PTZ camera looks. A tool window that follows the picture
/// it marks; its icon comes from the skin.
class CFishLinkCover : public QWidget
{
    Q_OBJECT

public:
    explicit CFishLinkCover(QWidget* pParent);
    ~CFishLinkCover() override;

    /// Centres the badge on a point of the anchor, and keeps it there while the anchor moves.
    void ShowCenteredAt(QWidget* pAnchor, const QPoint& point);
    /// Hides the badge and stops it following its anchor.
    void HideCover();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QLabel* const m_labelFishCamIcon;
};

} // namespace WindowModule
