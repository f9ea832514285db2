#include "facade/GlobalPlayInfo.h"

#include "api/video/VideoPlayer.h"
#include "facade/GlobalInfo.h"
#include "widgets/WySingleton.h"

#include <algorithm>
#include <utility>

namespace Vicore {
namespace {

int Session(int iSessionId)
{
    return CGlobalInfo::Instance().ResolveSessionId(iSessionId);
}

template <class Key>
void EraseOne(std::multiset<Key>& keys, const Key& key)
{
    if (const auto position = keys.find(key); position != keys.end())
        keys.erase(position);
}

} // namespace

CGlobalPlayInfo& CGlobalPlayInfo::Instance()
{
    return WYGUI::WySingleton<CGlobalPlayInfo>::Instance();
}

void CGlobalPlayInfo::IncreaseANPRCount(const QString& strChannelId)
{
    m_anprChannels.insert(strChannelId);
}

int CGlobalPlayInfo::GetANPRCount(const QString& strChannelId) const
{
    return int(m_anprChannels.count(strChannelId));
}

void CGlobalPlayInfo::IncreasePreviewCount(const std::string& strChannelId, int iSessionId)
{
    m_previews.emplace(Session(iSessionId), strChannelId);
}

void CGlobalPlayInfo::DecreasePreviewCount(const std::string& strChannelId, int iSessionId)
{
    EraseOne(m_previews, {Session(iSessionId), strChannelId});
}

bool CGlobalPlayInfo::IsRunningPreview(const std::string& strChannelId, int iSessionId) const
{
    return m_previews.count({Session(iSessionId), strChannelId}) > 0;
}

void CGlobalPlayInfo::IncreasePlaybackCount(const std::string& strChannelId, int iSessionId)
{
    m_playbacks.emplace(Session(iSessionId), strChannelId);
}

void CGlobalPlayInfo::DecreasePlaybackCount(const std::string& strChannelId, int iSessionId)
{
    EraseOne(m_playbacks, {Session(iSessionId), strChannelId});
}

bool CGlobalPlayInfo::IsRunningPlayback(const std::string& strChannelId, int iSessionId) const
{
    return m_playbacks.count({Session(iSessionId), strChannelId}) > 0;
}

void CGlobalPlayInfo::IncreaseRemoteRecord(const std::string& strChannelId, int iStreamType, int iSessionId)
{
    m_remoteRecords.insert({Session(iSessionId), strChannelId, iStreamType});
}

void CGlobalPlayInfo::DecreaseRemoteRecord(const std::string& strChannelId, int iStreamType, int iSessionId)
{
    EraseOne(m_remoteRecords, {Session(iSessionId), strChannelId, iStreamType});
}

bool CGlobalPlayInfo::IsRemoteRecord(const std::string& strChannelId, int iStreamType, int iSessionId) const
{
    return m_remoteRecords.count({Session(iSessionId), strChannelId, iStreamType}) > 0;
}

std::vector<CGlobalPlayInfo::RemoteRecord_t> CGlobalPlayInfo::GetRemoteRecordCameraID() const
{
    std::vector<RemoteRecord_t> vecRecords;
    std::copy_if(m_remoteRecords.begin(), m_remoteRecords.end(), std::back_inserter(vecRecords),
                 [](const RemoteRecord_t& record) { return record.iStreamType < StartRequested; });
    return vecRecords;
}

void CGlobalPlayInfo::StopSoundWithInstance()
{
    if (const auto pPlayer = std::exchange(m_pSound, {}).lock())
        pPlayer->CloseSound();
}

void CGlobalPlayInfo::DetachComponent(const VideoLogical::IVideoPlayer* pPlayer)
{
    if (!pPlayer || m_pSound.lock().get() == pPlayer)
        m_pSound.reset();
}

void CGlobalPlayInfo::UpdateUserFunctions(std::vector<UserLogical::UserFunction_e> vecFunctions)
{
    m_vecFunctions = std::move(vecFunctions);
}

bool CGlobalPlayInfo::HaveUserFunction(UserLogical::UserFunction_e eFunction) const
{
    return std::find(m_vecFunctions.begin(), m_vecFunctions.end(), eFunction) != m_vecFunctions.end();
}

} // namespace Vicore
