#pragma once

#include <QWidget>

class QLabel;

namespace WindowModule {

/// Marks the point of a fisheye picture at which its linked PTZ camera looks. A child of the window; its icon comes
/// from the skin.
class CFishLinkCover : public QWidget
{
    Q_OBJECT

public:
    explicit CFishLinkCover(QWidget* pParent);

    void ShowCenteredAt(const QPoint& point);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QLabel* const m_labelFishCamIcon;
};

} // namespace WindowModule
