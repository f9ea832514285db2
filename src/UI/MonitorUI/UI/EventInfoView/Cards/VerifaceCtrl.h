#pragma once

#include <QWidget>

namespace MonitorUI {

/// How alike two faces are, as a bar over their pictures.
class CVerifaceCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CVerifaceCtrl(QWidget* parent = nullptr);

    void SetSimilarity(float fPercent);
    QString GetText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_fSimilarity = 0;
};

} // namespace MonitorUI
