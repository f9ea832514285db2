#pragma once

#include "WindowModule/Control/WndControl.h"
#include "facade/events/FaceEventCenter.h"
#include "facade/events/TargetEventCenter.h"

#include <map>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Vicore {
class CTargetEvent;
}

namespace WindowModule {

/// Which detections a window of an area wants.
struct DetectionWndEntry_t
{
    std::string strChannelId;
    bool bHumanOff = false;
    bool bMotorVehicleOff = false;
    bool bNonMotorVehicleOff = false;

    bool operator==(const DetectionWndEntry_t& other) const
    {
        return strChannelId == other.strChannelId && bHumanOff == other.bHumanOff
               && bMotorVehicleOff == other.bMotorVehicleOff && bNonMotorVehicleOff == other.bNonMotorVehicleOff;
    }
};

/// The windows of an area that want detections of people and vehicles, by channel and kind. It passes on only the
/// detections that some window wants.
class CDetectionEventControl : public CWndControl
{
    Q_OBJECT

public:
    explicit CDetectionEventControl(QObject* pParent = nullptr);

    int Init() override;
    void UnInit() override;
    bool KeepsWndState() const override { return true; }
    void ExchangeWndState(int iWndIndex, CWndControl& other, int iOtherIndex) override;

    // The table. Changes take the lock exclusively, look-ups shared.
    void SetWndEntry(int iWndIndex, const DetectionWndEntry_t& entry);
    void RemoveWnd(int iWndIndex);
    /// A window without an entry, or a kind outside 0 to 2, changes nothing.
    void SetWndSubscription(int iWndIndex, int iKind, bool bOff);
    int SwapWnd(int iFirst, int iSecond);
    /// Across two areas: the own lock first, then the other's.
    int ExchangeWndWith(int iOwnIndex, int iOtherIndex, CDetectionEventControl* pOther);
    bool GetSubscribedWnds(const std::string& strChannelId, int iKind, std::vector<int>& indexes) const;
    bool HasNoSubscriber(const std::string& strChannelId, int iKind) const;
    bool GetWndEntry(int iWndIndex, DetectionWndEntry_t& entry) const;
    /// Where the target event centre caches the picture; empty while that centre is not running.
    static std::string GetLocalPicPathByUrl(const std::string& strUrl);

signals:
    void SignalDetectionEvent(const Vicore::DetectionEventInfo_t& struInfo);
    /// pEventInfo points at the detection inside the event while the signal is delivered; null for another kind.
    void SgnNotifyDetectionEvent(int iType, void* pEventInfo, int iRet, int iSessionID);

public slots:
    void OnTargetEvent(Vicore::CTargetEvent* pTargetEvent);
    void OnDetectionEvent(const Vicore::DetectionEventInfo_t& struInfo);

private:
    static bool Wants(const DetectionWndEntry_t& entry, int iKind);

    mutable std::shared_mutex m_lock;
    std::map<int, DetectionWndEntry_t> m_table;
    bool m_bCentreInited = false;
};

/// The windows of an area that show faces, by channel. The picture of a face is fetched only when one does.
class CFaceControl : public CWndControl
{
    Q_OBJECT

public:
    using CWndControl::CWndControl;

    int Init() override;
    void UnInit() override;
    bool KeepsWndState() const override { return true; }
    void ExchangeWndState(int iWndIndex, CWndControl& other, int iOtherIndex) override;

    void SetWndEntry(int iWndIndex, const std::string& strChannelId);
    void RemoveWnd(int iWndIndex);
    int SwapWnd(int iFirst, int iSecond);
    int ExchangeWndWith(int iOwnIndex, int iOtherIndex, CFaceControl* pOther);
    /// -1 for a window without an entry.
    int GetWndEntry(int iWndIndex, std::string& strChannelId) const;
    bool GetSubscribedWnds(const std::string& strChannelId, std::vector<int>& indexes) const;
    bool HasNoSubscriber(const std::string& strChannelId) const;

signals:
    void sgnShowLatestFace(const DeviceFuncLogical::FaceInfo_t& stuFace);

public slots:
    void OnFaceEvent(Vicore::CFaceEvent* pFaceEvent);

private:
    mutable std::shared_mutex m_lock;
    std::map<int, std::string> m_table;
    bool m_bCentreInited = false;
};

/// Moves or exchanges the entries of two indexes of one table.
template <class Entry>
void SwapTableEntries(std::map<int, Entry>& table, int iFirst, int iSecond)
{
    auto first = table.extract(iFirst);
    auto second = table.extract(iSecond);
    if (first) {
        first.key() = iSecond;
        table.insert(std::move(first));
    }
    if (second) {
        second.key() = iFirst;
        table.insert(std::move(second));
    }
}

/// The same across the tables of two areas.
template <class Entry>
void ExchangeTableEntries(std::map<int, Entry>& own, int iOwnIndex, std::map<int, Entry>& other, int iOtherIndex)
{
    auto mine = own.extract(iOwnIndex);
    auto theirs = other.extract(iOtherIndex);
    if (theirs) {
        theirs.key() = iOwnIndex;
        own.insert(std::move(theirs));
    }
    if (mine) {
        mine.key() = iOtherIndex;
        other.insert(std::move(mine));
    }
}

} // namespace WindowModule
