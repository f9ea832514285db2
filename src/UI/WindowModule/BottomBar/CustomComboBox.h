#pragma once

#include "widgets/WyComboBox.h"

namespace WindowModule {

/// The linked-channel selector: a low combo box that shortens a long name and then gives it as its tool tip.
class CCustomComboBox : public WYGUI::WyComboBox
{
    Q_OBJECT

public:
    CCustomComboBox(QWidget* pParent, bool bSmallMode);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};

} // namespace WindowModule
