#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmVolumeCtrlDlg.h"

#include "widgets/Skin.h"
#include "widgets/WySliders.h"
#include "widgets/WyStyleConfigMgr.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace Corvane {

namespace {

constexpr int MaxVolume = 100;
constexpr QSize FormSize{300, 56};
constexpr int CornerRadius = 3;
constexpr QColor Background(21, 26, 36, 255);

} // namespace

CAlarmVolumeCtrlDlg::CAlarmVolumeCtrlDlg(QWidget* parent) : WyPopOver(parent), m_pSlider(new WYGUI::WySliderEx)
{
    QWidget* pForm = GetCentralWidget();
    if (pForm->objectName().isEmpty())
        pForm->setObjectName("CAlarmVolumeCtrlDlg");
    pForm->setFixedSize(FormSize);
    pForm->setWindowTitle({});
    auto* pLayout = new QVBoxLayout(pForm);
    pLayout->setObjectName("verticalLayout_2");
    pLayout->setSpacing(4);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // The form's own text.
    auto* pTitle = new QLabel(QCoreApplication::translate("CAlarmVolumeCtrlDlg", "Volume Control"), pForm);
    pTitle->setObjectName("lbTitle");
    pTitle->setFixedHeight(20);
    pTitle->setProperty("role", "title");
    pLayout->addWidget(pTitle);
    m_pSlider->setParent(pForm);
    m_pSlider->setObjectName("sliderVolume");
    m_pSlider->setOrientation(Qt::Horizontal);
    pLayout->addWidget(m_pSlider);

    SetRadius(CornerRadius);
    SetTriggerAction(Trigger_e::Manual);
    SetBackgroundColor(Background);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::StrongFocus);
    installEventFilter(this);
    m_pSlider->setMaximum(MaxVolume);
    connect(m_pSlider, &QSlider::valueChanged, this, &CAlarmVolumeCtrlDlg::OnVolumeChanged);
    setObjectName("CAlarmVolumeCtrlDlg");
    RMX::ApplyStyleSheet(this, "EventCenterUI");
}

CAlarmVolumeCtrlDlg::~CAlarmVolumeCtrlDlg() = default;

void CAlarmVolumeCtrlDlg::UpdateVolume(const std::string& strChannelId, int iVolume)
{
    if (strChannelId == m_strChannelId)
        m_pSlider->setValue(iVolume);
}

int CAlarmVolumeCtrlDlg::GetVolume() const
{
    return m_pSlider->value();
}

void CAlarmVolumeCtrlDlg::OnVolumeChanged(int iVolume)
{
    emit SignalVolumeChanged(m_strChannelId, iVolume);
}

bool CAlarmVolumeCtrlDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && QApplication::activeWindow() != this)
        hide();
    return WyPopOver::eventFilter(watched, event);
}

} // namespace Corvane
