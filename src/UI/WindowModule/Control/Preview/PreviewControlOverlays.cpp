/*
 * Feeds what is shown over the preview picture: an alarm's name, a till's receipt and the value
 * measured at a clicked point. Alarm and point data are kept in members, so the alarm can be
 * applied again later and an answer matched to its request. Receipt notices pass a chain of checks
 * before their records reach m_receipt, whose text then goes to the SDK. A point query runs in two
 * halves: QueryPointInfo stores the request's sequence number, and HandlePointValue accepts only
 * the answer that carries it.
 */
#include "WindowModule/Control/PreviewControl.h"

#include "api/group/GroupManager.h"
#include "base/Log.h"
#include "facade/events/AlarmType.h"
#include "sdk/PosOverlay.h"

namespace WindowModule {

using DeviceFuncLogical::PictureUnits;

// The alarm's name

void CPreviewControl::SetAlarmInfo(const QString& strSourceId, int iAlarmType, const QString& strAlarmCode,
                                   qint64 iAlarmId, int iExtra)
{
    // Stored before it is applied, so without a play object the alarm is still remembered and
    // ApplyAlarmOverlay can show it later.
    m_alarm = {true, strSourceId, iAlarmType, strAlarmCode, iAlarmId, iExtra};
    ApplyAlarmOverlay();
}

void CPreviewControl::ApplyAlarmOverlay()
{
    if (!m_pPreview)
        return;
    // A type without a name is shown under the general word for an alarm.
    const QString strName = Vicore::CAlarmType::Instance().CovertAlarmNameByType(m_alarm.iAlarmType, GetSessionId());
    m_pPreview->SetAlarmOverlayText((strName.isEmpty() ? tr("Alarm") : strName).toStdString());
    EnableIvsData();
}

void CPreviewControl::ClearAlarmInfo()
{
    m_alarm = {};
    if (m_pPreview)
        m_pPreview->SetAlarmOverlayText({});
}

// The till's receipt

QString CPreviewControl::FindWatchedTill() const
{
    using namespace GroupLogical;
    const auto pGroup = Group();
    if (!pGroup)
        return {};
    const std::string strChannelId = GetChannelId();
    // Walks the group's POS terminals and their tills, and returns the first till linked to this
    // camera. A terminal whose details cannot be read is skipped, and no match gives an empty
    // string.
    for (const DeviceInfo_t& device : pGroup->GetDevicesByTypes({DeviceType::PosTerminal})) {
        DeviceChannels_t terminal;
        if (!pGroup->QueryDeviceInfo(device.strId, terminal))
            continue;
        for (const ChannelInfo_t& till : terminal.Channels(ChannelKind_e::Pos)) {
            const std::vector<std::string>& cameras = till.vecLinkedChannels;
            if (std::find(cameras.begin(), cameras.end(), strChannelId) != cameras.end())
                return QString::fromStdString(till.strId);
        }
    }
    return {};
}

void CPreviewControl::NotifyPosState(const IPosObserver::Param& param)
{
    KLOG_INFO("start Recice NotifyPosState");
    if (param.eKind != DeviceFuncLogical::PosNotice_e::Receipt)
        return;
    KLOG_INFO("Recice NotifyPushPosDataEx %d", int(m_bPosOverlay));
    if (!m_bPosOverlay)
        return;

    // A notice queued before the control was taken down finds no manager.
    DeviceFuncLogical::IDeviceFunctionManager* pManager = DeviceFunctions();
    if (!pManager)
        return;
    // The names are fetched with the first notice that needs them and asked for again only while
    // the receipt has none.
    if (const auto pPos = pManager->GetPosAccess(GetSessionId()); pPos && !m_receipt.HasEventNames())
        m_receipt.SetEventNames(pPos->GetPosEventNames());
    KLOG_INFO("Recice VecStruPosEventRecords size %d", int(param.vecRecords.size()));
    if (param.vecRecords.empty())
        return;

    // The first record's channel stands for the whole batch.
    const std::string& strPosChannelId = param.vecRecords.front().strPosChannelId;
    const std::string strOwnPosChannelId = m_info.PosChannelId().toStdString();
    KLOG_INFO("posChannelId : %s m_strPOSChannelId  %s", strPosChannelId.c_str(), strOwnPosChannelId.c_str());
    // This check must come before BuildPosText, which adds a line to the receipt at each call;
    // another till's records would otherwise end up in it.
    if (strPosChannelId != strOwnPosChannelId) {
        KLOG_INFO("posChannelId not dismatch m_strPOSChannelId");
        return;
    }

    // The text holds the latest lines, not just the new one, so each send carries the whole
    // visible receipt.
    const std::string strText = m_receipt.BuildPosText(param.vecRecords).toStdString();
    KLOG_INFO("strPosEvent size %d", int(strText.size()));
    VantaSDK_SendPosData(strPosChannelId, strText);
    KLOG_INFO("end Recice NotifyPosState");
}

// The value at a point

bool CPreviewControl::CanQueryPoint() const
{
    return !GroupLogical::IsCascadedId(m_info.strChannelId) && m_iPriorityMode != PriorityMode_Partner
           && HasChannelCapability(GroupLogical::ChannelCapability::PointQuery) && FindDevice();
}

void CPreviewControl::QueryPointInfo(int x, int y, const QRect& rcPicture)
{
    const auto pDevice = DeviceFunction();
    // The size check also guards the divisions below against zero.
    if (!pDevice || rcPicture.width() <= 0 || rcPicture.height() <= 0 || !CanQueryPoint())
        return;

    // Scales window pixels to picture units: x = 480 in a picture 1920 wide gives a quarter of
    // PictureUnits. Multiplying first keeps the fraction that 480 / 1920 would lose in whole
    // numbers.
    const int iSequence = pDevice->QueryPointValue(m_info.strChannelId, x * PictureUnits / rcPicture.width(),
                                                   y * PictureUnits / rcPicture.height());
    // A query that was not accepted leaves the earlier request in place.
    if (iSequence <= 0)
        return;
    // A later click replaces the request, so that a late answer to the earlier one is ignored.
    if (!m_info.point)
        m_info.point.emplace();
    m_info.point->iSequence = iSequence;
    m_info.point->point = {x, y};
}

bool CPreviewControl::GetPointInfo(int* pX, int* pY) const
{
    // Returns the clicked position as it was passed in, whether or not the answer has arrived. On
    // false the outputs stay untouched, and either pointer may be null.
    if (!m_info.point || !DeviceFunction() || !CanQueryPoint())
        return false;
    if (pX)
        *pX = m_info.point->point.x();
    if (pY)
        *pY = m_info.point->point.y();
    return true;
}

void CPreviewControl::HandlePointValue(const IDeviceFunctionObserver::Param& param)
{
    // Drops answers for another channel, for a stopped picture, or for a request that a later
    // click has replaced.
    if (param.strChannelId != m_info.strChannelId || !IsPlaying() || !m_info.point
        || param.iSequence != m_info.point->iSequence)
        return;
    PointInfo_t& answer = *m_info.point;
    answer.bAnswered = true;
    if (param.iResult == WndResult_Ok) {
        answer.fValue = param.fPointValue;
        answer.eUnit = param.ePointUnit;
    } else {
        KLOG_ERROR("Point query failed: %d", param.iResult);
        answer.eUnit = DeviceFuncLogical::PointUnit_e::None;
    }

    m_pPreview->DrawPointInfo(answer.point.x(), answer.point.y(), param.fPointValue, int(param.ePointUnit));
    EnableIvsData();
}

} // namespace WindowModule
