#pragma once

#include "WindowModule/WndEvents.h"
#include "api/device/DetectionRecords.h"
#include "facade/OperSequence.h"
#include "facade/events/PictureEventCenter.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>

#include <vector>

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {
class ANPRAddPictureEvent;
class CANPRControl;
class CDetectionEventControl;
class CDoorControl;
class CEntranceControl;
class CFaceControl;
class CUVSSControl;
class CWindowContain;
class CWindowManager;
struct SiteChannelInfo_t;
} // namespace WindowModule

namespace MonitorUI {

/// The file name at the end of a picture address, without the characters that a file name cannot hold. Empty for an
/// address without any slash.
QString CleanPictureName(const QString& strUrl);

/// Shows the pictures of the door, entrance, plate, detection, face and scan events of an area in the windows that
/// show their channels. It reacts only to the picture downloads that it asked for itself.
class CEventControl : public QObject
{
    Q_OBJECT

public:
    explicit CEventControl(QObject* pParent = nullptr);
    ~CEventControl() override;

    int SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    /// Binds the area's controls that its configuration asks for.
    void Init(WindowModule::CWindowContain* pContain, WindowModule::CWindowManager* pManager);
    void UnInit();

signals:
    /// The receiver owns the event.
    void sgnANPRAddPictureEventThis(WindowModule::ANPRAddPictureEvent* addPictureEvent);
    void sgnUVSSBottomDetectionNotify(const QVariant& param);

public slots:
    void OnControlGeneralEvent(int iWndIndex, WindowModule::Control_GeneralEvent_e iEvent, const QVariant& param1,
                               const QVariant& param2);
    void OnANPRAddPictureEventThis(WindowModule::ANPRAddPictureEvent* addPictureEvent);
    /// pEventInfo is read during the call only.
    void OnNotifyDetectionEvent(int iType, void* pEventInfo, int iRet, int iSessionID);
    void OnNotifyDetectionEvent(int iType, void* pEventInfo) { OnNotifyDetectionEvent(iType, pEventInfo, 0, -1); }
    void OnShowLatestFace(const DeviceFuncLogical::FaceInfo_t& face);
    void OnTargetEventPicDownloadFinish(const Vicore::PicDownLoadInfo_t& struInfo, int iRet);
    void OnEventPicDownloadFinish(const Vicore::PicDownLoadInfo_t& struInfo, int iRet);

private:
    bool WantsEventPictures() const;
    /// A door window takes the picture on its card, a live window on its cover; other windows are skipped.
    void ShowInWnds(const std::vector<int>& indexes, const QPixmap& picture, int iKind, int iFlag,
                    const QVariant& value) const;
    void ShowEntrancePicture();
    void ShowDoorPicture(const QVariant& channel, const QVariant& description, bool bDownloaded);
    void ShowScan(const QVariant& record);
    void ShowScanFile(const QString& strChannelId, const QString& strPath) const;
    std::vector<int> PlayingWnds(const QString& strChannelId) const;

    QPointer<WindowModule::CWindowContain> m_pContain;
    QPointer<WindowModule::CWindowManager> m_pManager;
    Vicore::CInterfaceSetManager* m_pFacade = nullptr;

    QPointer<WindowModule::CANPRControl> m_pAnprControl;
    QPointer<WindowModule::CEntranceControl> m_pEntranceControl;
    QPointer<WindowModule::CDetectionEventControl> m_pDetectionControl;
    QPointer<WindowModule::CFaceControl> m_pFaceControl;
    QPointer<WindowModule::CDoorControl> m_pDoorControl;
    QPointer<WindowModule::CUVSSControl> m_pUvssControl;
    /// Between the Init that bound a door control and UnInit.
    bool m_bTimeTemplatesHeld = false;

    Vicore::COperSequence m_entranceRequests;
    Vicore::COperSequence m_targetRequests;
};

} // namespace MonitorUI
