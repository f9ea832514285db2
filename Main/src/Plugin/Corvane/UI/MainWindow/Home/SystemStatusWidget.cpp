#include "Corvane/MainWindow/Home/SystemStatusWidget.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "base/GlobalDataCenter.h"
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"

#include <QLabel>
#include <QLayout>
#include <QProgressBar>

namespace Corvane {

using namespace FormParts;
using namespace std::chrono_literals;

namespace {

constexpr auto SampleInterval = 1s;
constexpr int HighLoad = 70;
constexpr int CriticalLoad = 90;

} // namespace

CSystemStatusWidget::CSystemStatusWidget(QWidget* parent) : QWidget(parent)
{
    Column(this, 8, {});
    m_network = AddGauge("Net", tr("Network"));
    m_cpu = AddGauge("CPU", tr("CPU"));
    m_memory = AddGauge("RAM", tr("RAM"));

    m_clock.start();
    connect(&m_timer, &QTimer::timeout, this, &CSystemStatusWidget::OnTimeOut);
    m_timer.start(SampleInterval);
    setObjectName("CSystemStatusWidget");
    RMX::ApplyStyleSheet(this, "Corvane");
}

CSystemStatusWidget::Gauge_t CSystemStatusWidget::AddGauge(const QString& strName, const QString& strTitle)
{
    auto* pTitle = Create<QLabel>(this, "lb" + strName, {64, 20});
    pTitle->setProperty("role", "aside");
    pTitle->setText(strTitle);
    const Gauge_t gauge{Create<QProgressBar>(this, strName + "Status", {0, 6}),
                        Create<QLabel>(this, strName + "Percent", {36, 0})};
    gauge.pBar->setTextVisible(false);
    gauge.pBar->setProperty("type", "Green");
    gauge.pPercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout()->addWidget(Row(new QWidget(this), 12, {pTitle, gauge.pBar, gauge.pPercent}));
    return gauge;
}

void CSystemStatusWidget::Gauge_t::Show(int iPercent) const
{
    pBar->setValue(iPercent);
    pPercent->setText(QString("%1%").arg(iPercent));
    WYGUI::SetStyleProperty(pBar, "type", iPercent >= CriticalLoad ? "Red" : iPercent >= HighLoad ? "Yellow" : "Green");
}

void CSystemStatusWidget::OnTimeOut()
{
    const int iCpu = m_load.SampleCpu();
    Common::CGlobalDataCenter::GetInstance()->SetCPUUseRate(iCpu);
    if (!isVisible())
        return;
    m_cpu.Show(iCpu);
    m_memory.Show(m_load.SampleMemory());
    m_network.Show(m_load.SampleNetwork(m_clock.elapsed()));
}

} // namespace Corvane
