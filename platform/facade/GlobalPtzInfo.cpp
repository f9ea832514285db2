#include "facade/GlobalPtzInfo.h"

#include "facade/GlobalInfo.h"
#include "widgets/WySingleton.h"

namespace Vicore {

CGlobalPtzInfo& CGlobalPtzInfo::Instance()
{
    return WYGUI::WySingleton<CGlobalPtzInfo>::Instance();
}

bool CGlobalPtzInfo::GetPtzInfo(int iSessionId, const std::string& strChannelId, CAMERAPTZ_INFO& stuInfo) const
{
    const Camera_t camera = Find(iSessionId, strChannelId);
    if (camera.bHasInfo)
        stuInfo = camera.stuInfo;
    return camera.bHasInfo;
}

void CGlobalPtzInfo::UpdatePtzInfo(int iSessionId, const std::string& strChannelId, const CAMERAPTZ_INFO& stuInfo)
{
    Camera_t& camera = Entry(iSessionId, strChannelId);
    camera.bHasInfo = true;
    camera.stuInfo = stuInfo;
}

PtzUIStatus_e CGlobalPtzInfo::GetPtzUIStatus(const std::string& strChannelId) const
{
    const auto position = m_mapUIStatus.find(strChannelId);
    return position == m_mapUIStatus.end() ? PtzUIStatus_e::Off : position->second;
}

void CGlobalPtzInfo::UpdatePtzUIStatus(const std::string& strChannelId, PtzUIStatus_e eStatus)
{
    m_mapUIStatus[strChannelId] = eStatus;
}

void CGlobalPtzInfo::InsertRunningCruiseInfo(int iSessionId, const std::string& strChannelId, int iId,
                                             const QString& strName)
{
    Camera_t& camera = Entry(iSessionId, strChannelId);
    camera.iCruiseId = iId;
    camera.strCruiseName = strName;
}

void CGlobalPtzInfo::DeleteRunningCruiseInfo(int iSessionId, const std::string& strChannelId)
{
    Camera_t& camera = Entry(iSessionId, strChannelId);
    camera.iCruiseId = camera.stuInfo.iCruiseId = NoPtzId;
    camera.strCruiseName.clear();
    camera.stuInfo.bCruiseRunning = false;
}

int CGlobalPtzInfo::GetRunningCruiseId(int iSessionId, const std::string& strChannelId) const
{
    return Find(iSessionId, strChannelId).iCruiseId;
}

QString CGlobalPtzInfo::GetRunningCruiseName(int iSessionId, const std::string& strChannelId) const
{
    return Find(iSessionId, strChannelId).strCruiseName;
}

void CGlobalPtzInfo::InsertRunninTrackInfo(int iSessionId, const std::string& strChannelId, int iId)
{
    Entry(iSessionId, strChannelId).iTrackId = iId;
}

void CGlobalPtzInfo::DeleteRunninTrackInfo(int iSessionId, const std::string& strChannelId)
{
    Camera_t& camera = Entry(iSessionId, strChannelId);
    camera.iTrackId = camera.stuInfo.iTrackId = NoPtzId;
    camera.stuInfo.bTrackRunning = false;
}

int CGlobalPtzInfo::GetRunningTrackId(int iSessionId, const std::string& strChannelId) const
{
    return Find(iSessionId, strChannelId).iTrackId;
}

void CGlobalPtzInfo::InsertRecordingTrackInfo(int iSessionId, const std::string& strChannelId, int iId)
{
    Entry(iSessionId, strChannelId).iRecordingTrackId = iId;
}

void CGlobalPtzInfo::DeleteRecordingTrackInfo(int iSessionId, const std::string& strChannelId)
{
    Entry(iSessionId, strChannelId).iRecordingTrackId = NoPtzId;
}

int CGlobalPtzInfo::GetRecordingTrackId(int iSessionId, const std::string& strChannelId) const
{
    return Find(iSessionId, strChannelId).iRecordingTrackId;
}

void CGlobalPtzInfo::Clear()
{
    m_mapCameras.clear();
    m_mapUIStatus.clear();
}

CGlobalPtzInfo::Camera_t CGlobalPtzInfo::Find(int iSessionId, const std::string& strChannelId) const
{
    const auto position = m_mapCameras.find({CGlobalInfo::Instance().ResolveSessionId(iSessionId), strChannelId});
    return position == m_mapCameras.end() ? Camera_t() : position->second;
}

CGlobalPtzInfo::Camera_t& CGlobalPtzInfo::Entry(int iSessionId, const std::string& strChannelId)
{
    return m_mapCameras[{CGlobalInfo::Instance().ResolveSessionId(iSessionId), strChannelId}];
}

} // namespace Vicore
