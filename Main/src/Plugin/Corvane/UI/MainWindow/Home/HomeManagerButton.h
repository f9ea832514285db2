#pragma once

#include <QPushButton>

class QLabel;

namespace Corvane {

/// An entry of the home page's "Management" list. The skin gives it its icon by object name.
class CHomeManagerButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CHomeManagerButton(QWidget* parent = nullptr);

    QLabel* GetIconLabel() const { return m_pIcon; }

private:
    QLabel* m_pIcon;
};

} // namespace Corvane
