#pragma once

#include "api/user/UserRecords.h"

#include <QString>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace VideoLogical {
class IVideoPlayer;
}

namespace Vicore {

/// What all player areas of the process share. GUI thread only. A session id below 1 means the current session.
class CGlobalPlayInfo
{
public:
    /// In place of a stream type, these mark a remote-recording request that has not been answered yet.
    static constexpr int StartRequested = 99;
    static constexpr int StopRequested = 100;

    struct RemoteRecord_t
    {
        int iSessionId = 0;
        std::string strChannelId;
        int iStreamType = 0;

        bool operator<(const RemoteRecord_t& other) const
        {
            return std::tie(iSessionId, strChannelId, iStreamType)
                   < std::tie(other.iSessionId, other.strChannelId, other.iStreamType);
        }
    };

    static CGlobalPlayInfo& Instance();

    // Windows that show a channel live
    void IncreasePreviewCount(const std::string& strChannelId, int iSessionId);
    void DecreasePreviewCount(const std::string& strChannelId, int iSessionId);
    bool IsRunningPreview(const std::string& strChannelId, int iSessionId) const;

    // Windows that play a channel's recordings by time
    void IncreasePlaybackCount(const std::string& strChannelId, int iSessionId);
    void DecreasePlaybackCount(const std::string& strChannelId, int iSessionId);
    bool IsRunningPlayback(const std::string& strChannelId, int iSessionId) const;

    // Channels whose recognitions a live window has asked for; the count only grows
    void IncreaseANPRCount(const QString& strChannelId);
    int GetANPRCount(const QString& strChannelId) const;

    // Recordings that this client has asked the server for
    void IncreaseRemoteRecord(const std::string& strChannelId, int iStreamType, int iSessionId);
    void DecreaseRemoteRecord(const std::string& strChannelId, int iStreamType, int iSessionId);
    bool IsRemoteRecord(const std::string& strChannelId, int iStreamType, int iSessionId) const;
    /// Without the marks of unanswered requests.
    std::vector<RemoteRecord_t> GetRemoteRecordCameraID() const;

    // The one play object, live or playback, that has sound
    void SaveOpenSoundInstance(const std::shared_ptr<VideoLogical::IVideoPlayer>& pPlayer) { m_pSound = pPlayer; }
    void StopSoundWithInstance();
    /// Forgets the object if it is this one; null forgets any.
    void DetachComponent(const VideoLogical::IVideoPlayer* pPlayer);

    // The user's functions
    void UpdateUserFunctions(std::vector<UserLogical::UserFunction_e> vecFunctions);
    bool HaveUserFunction(UserLogical::UserFunction_e eFunction) const;

private:
    std::multiset<std::pair<int, std::string>> m_previews;
    std::multiset<std::pair<int, std::string>> m_playbacks;
    std::multiset<RemoteRecord_t> m_remoteRecords;
    std::multiset<QString> m_anprChannels;
    std::weak_ptr<VideoLogical::IVideoPlayer> m_pSound;
    std::vector<UserLogical::UserFunction_e> m_vecFunctions;
};

} // namespace Vicore
