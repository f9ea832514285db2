#pragma once

#include "WindowModule/WndEvents.h"
#include "api/alarm/AlarmRecords.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace Vicore {
class CInterfaceSetManager;
}
namespace EventCenterUI {
class QTemporaryDisarmDlg;
}
namespace WindowModule {
class CWindowContain;
class CWindowManager;
} // namespace WindowModule

namespace Corvane {

/// The player area of the alarm-linkage pop-up: it plays an alarm's linked cameras in the windows that the pop-up
/// chooses, and asks for a temporary disarm when a window wants one.
class QAlarmLinkVideoWndDlg : public QWidget
{
    Q_OBJECT

public:
    /// The translucent dark ground of a single linked camera.
    static constexpr QColor SingleWndAreaColor{0, 5, 15, 51};

    explicit QAlarmLinkVideoWndDlg(QWidget* parent = nullptr);
    ~QAlarmLinkVideoWndDlg() override;

    void Init(Vicore::CInterfaceSetManager* pManager);
    void UnInit();
    /// Windows beyond iSubStreamWndCount take the sub stream; applied at once to what is open.
    void UpdateVideoConfig(int iSubStreamWndCount);
    void CloseAllVideo();

    /// -1 without a container.
    int GetWndCount() const;
    /// An AlarmLinkRules::SplitMode_e; another mode only restores the area colour.
    void SetSplitMode(int iMode);
    void OpenLinkVideo(int iWndIndex, int iAlarmType, const QString& strAlarmCode, const QString& strCameraId,
                       int iStreamType, int iSessionId);
    /// Makes the windows' floating widgets follow a moved pop-up.
    void UpdateWndPos();

    WindowModule::CWindowManager* GetWindowManager() const { return m_pManager; }
    WindowModule::CWindowContain* GetWindowContain() const { return m_pContain; }

signals:
    /// A window asks for a temporary disarm; the pop-up remembers which alarm it is for.
    void signalDisarmRequested(const QVariant& vtParam);
    void signalBlockEvent(AlarmLogical::BlockAlarmParam_t struParam);

protected slots:
    void OnWndGeneralEvent(int iWndIndex, WindowModule::Wnd_GeneralEvent_e iEvent, const QVariant& param1,
                           const QVariant& param2);
    void OnManagerEvent(WindowModule::Wnd_ManagerEvent_e eEvent, const QVariant& param1, const QVariant& param2);
    void OnBlockEvent(AlarmLogical::BlockAlarmParam_t struParam);

private:
    int FetchStreamCount(const QString& strCameraId, int iSessionId) const;

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    WindowModule::CWindowContain* m_pContain;
    WindowModule::CWindowManager* m_pManager = nullptr;
    QColor m_areaColor;
    QPointer<EventCenterUI::QTemporaryDisarmDlg> m_pDisarmDlg;
};

} // namespace Corvane
