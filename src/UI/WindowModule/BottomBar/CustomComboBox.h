#pragma once

#include "widgets/WyComboBox.h"

class QStyleOptionComboBox;

namespace WindowModule {

/// The linked-channel selector: a low combo box whose frame lets the video show through, and which shortens a long
/// name and then gives it as its tool tip.
class CCustomComboBox : public WYGUI::WyComboBox
{
    Q_OBJECT

public:
    CCustomComboBox(QWidget* pParent, bool bSmallMode);

    bool IsSmallMode() const { return m_bSmallMode; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void DrawLabel(QPainter& painter, const QStyleOptionComboBox& option);

    const bool m_bSmallMode;
};

} // namespace WindowModule
