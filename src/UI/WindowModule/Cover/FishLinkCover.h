#pragma once

#include <QLabel>

namespace WindowModule {

/// Marks the point of a fisheye picture at which its linked PTZ camera looks. A child of the window.
class CFishLinkCover : public QLabel
{
    Q_OBJECT

public:
    explicit CFishLinkCover(QWidget* pParent);

    void ShowCenteredAt(const QPoint& point);
};

} // namespace WindowModule
