#include "WindowModule/WindowManager/WindowManager.h"

#include "WindowModule/Window/BaseWnd.h"
#include "base/Log.h"
#include "facade/JsonAnalyse.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace WindowModule {

using GroupLogical::ChannelKind_e;
using RMX::CJsonAnalyse;
namespace DeviceType = GroupLogical::DeviceType;

namespace {

constexpr size_t MaxStatesPerCall = 12;
constexpr int LastAlarmHostType = 603;
constexpr int FirstUnmappedType = 4000;
constexpr int LastUnmappedType = 4002;
constexpr int LastSpeakerType = 4402;

bool IsOneJsonValue(const QString& strText)
{
    // Qt parses only arrays and objects. Line feeds go first, as they do from the script.
    return QJsonDocument::fromJson('[' + strText.toUtf8().replace('\n', "") + ']').array().size() == 1;
}

} // namespace

int CWindowManager::RunEmapScript(const QString& strScript, int iWndIndex)
{
    for (const int i : GetWndIndexes()) {
        if ((iWndIndex == NoWndIndex || i == iWndIndex) && GetWndType(i) == WndType_Emap)
            GetWnd(i)->ExecuteJavaScript(strScript);
    }
    return WndResult_Ok;
}

void CWindowManager::CallEmapPages(const char* szCall, const std::string& strJson)
{
    RunEmapScript(QString("window.webAPICaller('%1',%2)").arg(szCall, QString::fromStdString(strJson)).remove('\n'));
}

void CWindowManager::OnEmapNotify(int iEventType, const QString& strJson)
{
    // The text becomes part of a script, so anything but plain data would run as code.
    if (!IsOneJsonValue(strJson)) {
        KLOG_WARNING("Dropping e-map notice %d: it is not JSON", iEventType);
        return;
    }

    using Notice = UserLogical::LoginNotice_e;
    const auto eNotice = Notice(iEventType);
    if (eNotice == Notice::EmapAdded || eNotice == Notice::EmapChanged || eNotice == Notice::EmapDeleted)
        CallEmapPages("changeBridgePlant", strJson.toStdString());
    else if (eNotice == Notice::EmapMarkersChanged)
        CallEmapPages("changeBridgeSource", strJson.toStdString());
    else if (eNotice == Notice::EmapStateChanged)
        CallEmapPages("changeMapBridge", strJson.toStdString());
}

// States

int CWindowManager::NotifyEmapDevStateChange(EmapNodeKind_e eKind, const QString& strId)
{
    RMX::NotifyEmapDevStateChange state{strId.toStdString(), RMX::EmapState_Channel};
    if (eKind != EmapNode_Channel && eKind != EmapNode_Device) {
        // A page may ask of a kind that has no record here: it hears the kind back, with no state.
        state.iType = int(eKind) - 1;
        state.iState = 0;
    } else if (eKind == EmapNode_Channel) {
        GroupLogical::ChannelInfo_t channel;
        if (!GetChannelRecord(strId, channel))
            return WndResult_Failed;
        state.iState = int(channel.eStatus);
    } else {
        GroupLogical::DeviceInfo_t device;
        if (const auto pGroup = Group(); !pGroup || !pGroup->GetDevInfoByCode(state.strId, device))
            return WndResult_Failed;
        // The channels' states are the answer; the caller is not told whether they could be sent.
        if (device.iType >= DeviceType::AlarmHost && device.iType <= LastAlarmHostType) {
            NotifyEmapDevChannelsState(state.strId);
            return WndResult_Ok;
        }
        if (IsSpecialKind(device.iType)) {
            NotifyEmapChannelStates(state.strId, ChannelKind_e::Video);
            return WndResult_Ok;
        }
        if (device.iType >= FirstUnmappedType && device.iType <= LastUnmappedType)
            return WndResult_Ok;
        // The speaker windows of the area hear of their device before the pages do.
        if (device.iType >= DeviceType::IpSpeaker && device.iType <= LastSpeakerType)
            SetSpeakerChannelInfo(state.strId, device.IsOnline());
        state.iType = RMX::EmapState_Device;
        state.iState = device.IsOnline();
    }
    CallEmapPages("devStateChange", CJsonAnalyse::packEMapDevStateChange({state}));
    return WndResult_Ok;
}

void CWindowManager::NotifyEmapDevStates(const QStringList& ids)
{
    for (const QString& strId : ids)
        NotifyEmapDevStateChange(EmapNode_Channel, strId);
}

void CWindowManager::NotifyEmapDevStatesB(const QStringList& ids)
{
    for (const QString& strId : ids)
        NotifyEmapDevStateChange(EmapNode_Device, strId);
}

int CWindowManager::NotifyEmapDevChannelsState(const std::string& strDeviceId)
{
    return m_registry.empty() ? WndResult_Failed : NotifyEmapChannelStates(strDeviceId, ChannelKind_e::AlarmInput);
}

int CWindowManager::NotifyEmapChannelStates(const std::string& strDeviceId, ChannelKind_e eKind)
{
    GroupLogical::DeviceChannels_t device;
    if (const auto pGroup = Group(); !pGroup || !pGroup->QueryDeviceInfo(strDeviceId, device))
        return WndResult_Failed;

    std::vector<RMX::NotifyEmapDevStateChange> states;
    const std::vector<GroupLogical::ChannelInfo_t> channels = device.Channels(eKind);
    for (const GroupLogical::ChannelInfo_t& channel : channels) {
        // An alarm input has no state of its own.
        const int iState = eKind == ChannelKind_e::Video ? int(channel.eStatus) : device.stuDevice.IsOnline();
        states.push_back({channel.strId, RMX::EmapState_Channel, iState});
        if (states.size() == MaxStatesPerCall || &channel == &channels.back())
            CallEmapPages("devStateChange", CJsonAnalyse::packEMapDevStateChange(std::exchange(states, {})));
    }
    return WndResult_Ok;
}

// Device records

int CWindowManager::NotifyEmapDevInfoChange(EmapChange_e eChange, const std::string& strDeviceId)
{
    const auto pGroup = Group();
    if (!pGroup)
        return WndResult_Failed;
    GroupLogical::DeviceInfo_t device;
    pGroup->GetDevInfoByCode(strDeviceId, device);
    CallEmapPages("devInfoChange",
                  CJsonAnalyse::packEMapDevInfoChange({{strDeviceId, eChange, device.iType, device.IsOnline()}}));
    return WndResult_Ok;
}

void CWindowManager::NotifyEmapDevInfoChanges(const std::vector<std::string>& deviceIds)
{
    const auto pGroup = Group();
    if (!pGroup || deviceIds.empty())
        return;
    std::vector<RMX::NotifyEmapDevInfoChange> changes;
    for (const std::string& strDeviceId : deviceIds) {
        GroupLogical::DeviceInfo_t device;
        pGroup->GetDevInfoByCode(strDeviceId, device);
        changes.push_back({strDeviceId, EmapChange_Added, device.iType});
    }
    CallEmapPages("devInfoChange", CJsonAnalyse::packEMapDevInfoChange(changes));
}

void CWindowManager::NotifyEmapDevInfoModified(
    const std::vector<GroupLogical::IGroupObserver::DeletedDevice_t>& devices)
{
    for (const auto& device : devices)
        NotifyEmapDevInfoChange(EmapChange_Deleted, device.strId);
    RecheckChannelRights();
}

// Markers, alarms and the server

void CWindowManager::NotifyEmapDevMarkerUpdate(const std::vector<DeviceFuncLogical::DevLocationDetailInfo>& locations)
{
    CallEmapPages("markerUpdate", CJsonAnalyse::packEMapDevLocationDetailChange(locations));
}

void CWindowManager::NotifyEmapChnMarkerUpdate(const std::vector<DeviceFuncLogical::ChnLocationDetailInfo>& locations)
{
    CallEmapPages("markerUpdate", CJsonAnalyse::packEMapChnLocationDetailChange(locations));
}

void CWindowManager::NotifyEmapCloseChannelAlarm(const QString& strChannelId)
{
    CallEmapPages("notifyCloseChannelAlarm", CJsonAnalyse::packEMapCloseFlush(strChannelId));
}

void CWindowManager::NotifyMapServerConnection(bool bConnected)
{
    CallEmapPages("connectCms", CJsonAnalyse::packConnectCms(bConnected));
}

} // namespace WindowModule
