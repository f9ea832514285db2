#pragma once

#include "Corvane/MainWindow/Home/SystemLoad.h"

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;
class QVBoxLayout;

namespace Corvane {

/// The load of this computer as three bars. Shown or not, it keeps the global data centre's CPU rate current.
class CSystemStatusWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CSystemStatusWidget(QWidget* parent = nullptr);
    ~CSystemStatusWidget() override;

public slots:
    /// One sample of the three loads.
    void OnTimeOut();

private:
    struct Gauge_t
    {
        QProgressBar* pBar = nullptr;
        QLabel* pPercent = nullptr;

        void Show(int iPercent) const;
    };
    /// The object names of one row.
    struct GaugeNames_t
    {
        const char* pszTitle;
        const char* pszBar;
        const char* pszPercent;
    };

    Gauge_t AddGauge(QVBoxLayout* pRows, const GaugeNames_t& names, const QString& strTitle);

    CSystemLoad m_load;
    QWidget* wgtStatus = nullptr;
    Gauge_t m_network;
    Gauge_t m_cpu;
    Gauge_t m_memory;
    /// Null when the CPU times cannot be read: then the widget never samples.
    QTimer* m_pTimer = nullptr;
    QElapsedTimer m_clock;
};

} // namespace Corvane
