#include "Corvane/MainWindow/Home/SystemStatusWidget.h"

#include "base/GlobalDataCenter.h"
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace Corvane {

using namespace std::chrono_literals;

namespace {

constexpr auto SampleInterval = 1s;
constexpr int HighLoad = 70;
constexpr int CriticalLoad = 90;

constexpr QSize FormSize(257, 110);
constexpr int RowSpacing = 22;
constexpr QSize TitleSize(88, 20);
constexpr QSize GapSize(12, 20);
constexpr int BarHeight = 10;
constexpr int InitialBarValue = 24;
constexpr int PercentMinimumWidth = 35;
constexpr int PercentIndent = 5;

QSpacerItem* Gap()
{
    return new QSpacerItem(GapSize.width(), GapSize.height(), QSizePolicy::Fixed, QSizePolicy::Minimum);
}

} // namespace

CSystemStatusWidget::CSystemStatusWidget(QWidget* parent) : QWidget(parent)
{
    resize(FormSize);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    wgtStatus = new QWidget(this);
    wgtStatus->setObjectName("wgtStatus");
    pOuter->addWidget(wgtStatus);
    auto* verticalLayout_2 = new QVBoxLayout(wgtStatus);
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setSpacing(RowSpacing);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    m_network = AddGauge(verticalLayout_2, {"lbNet", "NetStatus", "NetPercent"}, tr("Network"));
    m_cpu = AddGauge(verticalLayout_2, {"lbCPU", "CPUStatus", "CPUPercent"}, tr("CPU"));
    m_memory = AddGauge(verticalLayout_2, {"lbRAM", "RAMStatus", "RAMPercent"}, tr("RAM"));

    if (m_load.CanSampleCpu()) {
        m_clock.start();
        m_pTimer = new QTimer(this);
        connect(m_pTimer, &QTimer::timeout, this, &CSystemStatusWidget::OnTimeOut);
        m_pTimer->start(SampleInterval);
    }

    for (const Gauge_t& gauge : {m_network, m_cpu, m_memory})
        gauge.pBar->setProperty("type", "Green");
    setObjectName("CSystemStatusWidget");
    RMX::ApplyStyleSheet(this, "Corvane");
}

CSystemStatusWidget::~CSystemStatusWidget()
{
    if (m_pTimer)
        m_pTimer->stop();
}

CSystemStatusWidget::Gauge_t CSystemStatusWidget::AddGauge(QVBoxLayout* pRows, const GaugeNames_t& names,
                                                          const QString& strTitle)
{
    auto* pTitle = new QLabel(strTitle, wgtStatus);
    pTitle->setObjectName(names.pszTitle);
    pTitle->setFixedSize(TitleSize);
    pTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pTitle->setProperty("role", "aside");

    auto* pBar = new QProgressBar(wgtStatus);
    pBar->setObjectName(names.pszBar);
    pBar->setFixedHeight(BarHeight);
    pBar->setValue(InitialBarValue);
    pBar->setTextVisible(false);
    pBar->setFormat("%p%");

    auto* pPercent = new QLabel(wgtStatus);
    pPercent->setObjectName(names.pszPercent);
    pPercent->setMinimumWidth(PercentMinimumWidth);
    pPercent->setIndent(PercentIndent);

    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(0);
    pRow->addWidget(pTitle);
    pRow->addItem(Gap());
    pRow->addWidget(pBar);
    pRow->addItem(Gap());
    pRow->addWidget(pPercent);
    pRows->addLayout(pRow);
    return {pBar, pPercent};
}

void CSystemStatusWidget::Gauge_t::Show(int iPercent) const
{
    // A value outside 0 to 100 (an unknown load) leaves the bar where it was.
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
    const int iMemory = m_load.SampleMemory();
    const int iNetwork = m_load.SampleNetwork(m_clock.elapsed());
    m_cpu.Show(iCpu);
    m_memory.Show(iMemory);
    m_network.Show(iNetwork);
}

} // namespace Corvane
