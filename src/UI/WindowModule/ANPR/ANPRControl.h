#pragma once

#include "WindowModule/ANPR/PixmapLoader.h"
#include "WindowModule/Control/WndControl.h"
#include "WindowModule/SiteChannelInfo.h"
#include "api/anpr/ANPR.h"
#include "api/device/DeviceFunction.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace WindowModule {

/// A channel of the ANPR tables; only its channel id and session id count.
using ChannelKey_t = SiteChannelInfo_t;

/// Orders keys by session, then by channel id.
struct ChannelKeyLess
{
    bool operator()(const ChannelKey_t& a, const ChannelKey_t& b) const
    {
        return a.iSessionID != b.iSessionID ? a.iSessionID < b.iSessionID : a.strChannelId < b.strChannelId;
    }
};

/// The plate recognitions of the number-plate cameras of an area. Each channel has one logic channel, whatever
/// number of windows shows it; the pictures are decoded by the loader and handed on by sgnANPRAddPictureEventThis.
class CANPRControl : public CWndControl, public ANPRMonitorLogical::IANPRMonitorObserver
{
    Q_OBJECT

public:
    using WndSet = std::set<int>;

    explicit CANPRControl(QObject* pParent = nullptr);
    ~CANPRControl() override;

    int Init() override;
    void UnInit() override;
    bool KeepsWndState() const override { return true; }
    void ExchangeWndState(int iWndIndex, CWndControl& other, int iOtherIndex) override;

    /// A window shows the channel's pictures in place of its video.
    int OpenANPRMonitor(int iWndIndex, const ChannelKey_t& key);
    /// A live window of the channel wants its recognitions.
    int OpenANPRPreview(int iWndIndex, const ChannelKey_t& key);
    int CloseANPRMonitor(int iWndIndex, const ChannelKey_t& key, bool bRemoveWnd = true);
    int ReleaseLogicChannel(int iWndIndex, const ChannelKey_t& key, bool bRemoveWnd = true);

    bool GetOpenWndIndex(const ChannelKey_t& key, WndSet& indexes) const;
    bool IsOpenInWnd(const ChannelKey_t& key) const;
    bool IsOpenInPreview(const ChannelKey_t& key) const;
    bool GetPictureWndIndex(const ChannelKey_t& key, WndSet& indexes) const;
    int AddPictureWnd(int iWndIndex, const ChannelKey_t& key);
    void RemovePictureWnd(int iWndIndex, const ChannelKey_t& key);
    bool HasLogicChannel(const ChannelKey_t& key) const { return m_mapLogicalInfo.count(key) > 0; }

    int SwapWnd(int iFirst, int iSecond);
    int MoveWndTo(int iSource, int iTarget, CANPRControl* pTarget);
    void SetPlateCropEnabled(bool bCrop) { m_bCrop = bCrop; }
    std::shared_ptr<CPixmapLoader> GetLoader() const { return m_pLoader; }

signals:
    void sgnNotifyANPRMonitorState(const ANPRMonitorLogical::IANPR::Param& struParam);
    /// The receiver owns the event.
    void sgnANPRAddPictureEventThis(WindowModule::ANPRAddPictureEvent* addPictureEvent);

public slots:
    void OnNotifyANPRMonitorState(const ANPRMonitorLogical::IANPR::Param& struParam);
    void OnDownloadAnprDevPicResult(const DeviceFuncLogical::IDeviceFunctionObserver::Param& param,
                                    const QString& strUUID);

private:
    struct ANPRLogicalInfo_t
    {
        std::string strChannelId;
        int iOwnerWnd = 0;
        std::shared_ptr<ANPRMonitorLogical::IANPR> pChannel;
    };
    using WndTable = std::map<ChannelKey_t, WndSet, ChannelKeyLess>;

    void OnNotify(const ANPRMonitorLogical::ANPRNotify& notify) override;
    void RequestPlateByAddress(const ANPRPictureRecord_t& record);

    int OnOpenANPRMonitor(int iWndIndex, const ChannelKey_t& key);
    void ReleaseChannel(const ChannelKey_t& key);
    void DropChannel(const ChannelKey_t& key);
    void SendStateText(const ChannelKey_t& key, const QString& strText);
    void DetachLogicChannel(ANPRLogicalInfo_t& channel, bool bStop);

    static bool RemoveFrom(WndTable& table, const ChannelKey_t& key, int iWndIndex);
    static void SwapIn(WndTable& table, int iFirst, int iSecond);

    WndTable m_monitorWnds;
    WndTable m_previewWnds;
    WndTable m_pictureWnds;
    std::map<ChannelKey_t, ANPRLogicalInfo_t, ChannelKeyLess> m_mapLogicalInfo;
    std::shared_ptr<CPixmapLoader> m_pLoader;
    std::mutex m_pendingMutex;
    std::map<int, ANPRPictureRecord_t> m_pendingDownloads; // by request id
    bool m_bCrop = false;
    bool m_bCentreInited = false;
};

} // namespace WindowModule

Q_DECLARE_METATYPE(WindowModule::ANPRAddPictureEvent*)
