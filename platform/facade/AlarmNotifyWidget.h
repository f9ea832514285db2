#pragma once

#include <QBuffer>
#include <QToolButton>

class QAudioOutput;

namespace Vicore {

class CAlarmEvent;
class CInterfaceSetManager;

/// The title bar's count of the alarms that have come since it was last clicked. It sounds each alarm, and a click
/// opens the event centre.
class CAlarmNotifyWidget : public QToolButton
{
    Q_OBJECT

public:
    /// The title bar that shows the widget deletes it; the next call then makes a new one.
    static CAlarmNotifyWidget& Instance();
    static void DestroyInstance();

    void Init(CInterfaceSetManager* pFacade);
    void DetachComponent();
    void OnStopAlarmSound(const QString& strAlarmCode);

private:
    CAlarmNotifyWidget();
    ~CAlarmNotifyWidget() override;

    void OnAlarm(const CAlarmEvent* pEvent);
    void OnClicked();
    void SetCount(int iCount);
    void PlaySound();

    CInterfaceSetManager* m_pFacade = nullptr;
    int m_iCount = 0;
    QString m_strSoundingAlarm;
    QBuffer m_sound;
    QAudioOutput* m_pSpeaker = nullptr;
};

} // namespace Vicore
