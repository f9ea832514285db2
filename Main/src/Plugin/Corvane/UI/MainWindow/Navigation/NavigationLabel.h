#pragma once

#include <QWidget>

class QLabel;

namespace Corvane {

/// Shows an entry's name beside the collapsed panel.
class CNavigationLabel : public QWidget
{
    Q_OBJECT

public:
    explicit CNavigationLabel(QWidget* parent = nullptr);

    void SetText(const QString& strName);

private:
    QLabel* m_pTip;
};

} // namespace Corvane
