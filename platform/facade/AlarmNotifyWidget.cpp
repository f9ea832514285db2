#include "facade/AlarmNotifyWidget.h"

#include "api/MenuRight.h"
#include "api/user/User.h"
#include "facade/LocalSettings.h"
#include "facade/UIPluginMessage.h"
#include "facade/events/AlarmCenterForUI.h"
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"

#include <QAudioOutput>
#include <QPointer>
#include <QtMath>

namespace Vicore {
namespace {

constexpr auto EventCenterId = "EventCenter";
constexpr int MaxShownCount = 99;
constexpr int SampleRate = 22050;

QPointer<CAlarmNotifyWidget> g_pInstance;

/// Two pitches in turn, each fading out, as 16-bit samples.
QByteArray Chime()
{
    constexpr int NoteSamples = SampleRate / 4;
    QVector<qint16> samples;
    for (const int iHertz : {880, 660, 880, 660}) {
        for (int i = 0; i < NoteSamples; ++i)
            samples << static_cast<qint16>(12000.0 * (NoteSamples - i) / NoteSamples
                                           * qSin(2 * M_PI * iHertz * i / SampleRate));
    }
    return {reinterpret_cast<const char*>(samples.constData()), samples.size() * static_cast<int>(sizeof(qint16))};
}

QAudioFormat ChimeFormat()
{
    QAudioFormat format;
    format.setCodec("audio/pcm");
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

} // namespace

CAlarmNotifyWidget& CAlarmNotifyWidget::Instance()
{
    if (!g_pInstance)
        g_pInstance = new CAlarmNotifyWidget;
    return *g_pInstance;
}

void CAlarmNotifyWidget::DestroyInstance()
{
    delete g_pInstance.data();
}

CAlarmNotifyWidget::CAlarmNotifyWidget()
{
    setToolTip(tr("New Alarms"));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setIconSize({20, 20});
    setObjectName("CAlarmNotifyWidget");
    RMX::ApplyStyleSheet(this, "Vicore");
    SetCount(0);
    connect(this, &QToolButton::clicked, this, &CAlarmNotifyWidget::OnClicked);
}

CAlarmNotifyWidget::~CAlarmNotifyWidget()
{
    DetachComponent();
}

void CAlarmNotifyWidget::Init(CInterfaceSetManager* pFacade)
{
    if (std::exchange(m_pFacade, pFacade))
        return;
    CAlarmCenterForUI::Instance().Init();
    connect(&CAlarmCenterForUI::Instance(), &CAlarmCenterForUI::sgnAlarmEvent, this, &CAlarmNotifyWidget::OnAlarm);
}

void CAlarmNotifyWidget::DetachComponent()
{
    OnStopAlarmSound(m_strSoundingAlarm);
    if (!std::exchange(m_pFacade, nullptr))
        return;
    CAlarmCenterForUI::Instance().disconnect(this);
    CAlarmCenterForUI::Instance().UnInit();
}

void CAlarmNotifyWidget::OnAlarm(const CAlarmEvent* pEvent)
{
    const auto pUser = GetUser(m_pFacade);
    const AlarmLogical::AlarmInfo_t& alarm = pEvent->GetEventInfo();
    if (alarm.eState != AlarmLogical::AlarmState_e::Raised || !pUser || !pUser->HasMenuRight(MenuRight::AlarmLinkPopup))
        return;
    SetCount(m_iCount + 1);
    if (!ReadAlarmConfig(m_pFacade).bSound)
        return;
    m_strSoundingAlarm = QString::fromStdString(alarm.strAlarmCode);
    PlaySound();
}

void CAlarmNotifyWidget::OnClicked()
{
    SetCount(0);
    OnStopAlarmSound(m_strSoundingAlarm);
    CUIPluginMessage::Instance().SendEvent(
        {PluginEvent::OpenModuleByList, QStringList{MenuRight::AlarmLinkPopup, EventCenterId, EventCenterId, "1"}});
}

void CAlarmNotifyWidget::SetCount(int iCount)
{
    m_iCount = iCount;
    setText(iCount > MaxShownCount ? QString("%1+").arg(MaxShownCount) : QString::number(iCount));
    setIcon(QIcon(RMX::GetSkinPath("Vicore", iCount > 0 ? "alarms-new.svg" : "alarms.svg")));
    WYGUI::SetStyleProperty(this, "alarmed", iCount > 0);
}

void CAlarmNotifyWidget::PlaySound()
{
    if (!m_pSpeaker) {
        if (QAudioDeviceInfo::defaultOutputDevice().isNull())
            return;
        m_sound.setData(Chime());
        m_sound.open(QIODevice::ReadOnly);
        m_pSpeaker = new QAudioOutput(ChimeFormat(), this);
    }
    if (m_pSpeaker->state() == QAudio::ActiveState)
        return;
    m_sound.seek(0);
    m_pSpeaker->start(&m_sound);
}

void CAlarmNotifyWidget::OnStopAlarmSound(const QString& strAlarmCode)
{
    if (m_pSpeaker && strAlarmCode == m_strSoundingAlarm)
        m_pSpeaker->stop();
}

} // namespace Vicore
