/*
 * Sets up a button of fixed height with a small icon at its left. The margins and the icon fill
 * the height exactly: 8 + 24 + 8 = 40.
 */
#include "Corvane/MainWindow/Home/HomeManagerButton.h"

#include "Corvane/Login/Widgets/FormParts.h"

#include <QLabel>

namespace Corvane {

using namespace FormParts;

CHomeManagerButton::CHomeManagerButton(QWidget* parent)
    : QPushButton(parent), m_pIcon(Create<QLabel>(this, "lblIcon", {24, 24}))
{
    constexpr QSize DefaultSize(196, 40);
    setObjectName("CHomeManagerButton");
    setWindowTitle("CHomeManagerButton");
    resize(DefaultSize);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumHeight(DefaultSize.height());
    // Tab reaches the button, but a click does not take the keyboard focus.
    setFocusPolicy(Qt::TabFocus);
    Row(this, 4, {m_pIcon, Stretch}, {8, 8, 8, 8});
}

} // namespace Corvane
