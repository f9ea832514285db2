#pragma once

#include "Corvane/MainWindow/Home/SystemLoad.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace Corvane {

/// The load of this computer as three bars. Shown or not, it keeps the global data centre's CPU rate current.
class CSystemStatusWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CSystemStatusWidget(QWidget* parent = nullptr);

private:
    struct Gauge_t
    {
        QProgressBar* pBar = nullptr;
        QLabel* pPercent = nullptr;

        void Show(int iPercent) const;
    };

    Gauge_t AddGauge(const QString& strName, const QString& strTitle);
    void OnTimeOut();

    CSystemLoad m_load;
    Gauge_t m_network;
    Gauge_t m_cpu;
    Gauge_t m_memory;
    QTimer m_timer;
    QElapsedTimer m_clock;
};

} // namespace Corvane
