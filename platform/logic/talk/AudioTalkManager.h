#pragma once

#include "api/talk/AudioTalkManager.h"

#include <optional>

namespace AudioTalkLogical {

class CTalk;

/// Keeps the client to one talk at a time, and remembers the audio settings.
class CAudioTalkManager : public IAudioTalkManager
{
public:
    std::string GetResourceName() const override { return WyPluginAPI::ResourceName::AudioTalk; }

    void GetTalkMediaInfo(TalkMediaInfo_t& stuMedia) const override;
    void SetTalkMediaInfo(const TalkMediaInfo_t& stuMedia) override;
    bool IsTalkMediaDialogSkipped() const override;

    int StartTalk(const std::string& strId, TalkType_e eType, const void* pOwner, int iSessionId,
                  TalkKind_e eKind) override;
    int StopTalk(const std::string& strId) override;

    TalkState_e GetTalkState() const override;
    std::string GetTalkingChannel() const override;
    TalkKind_e GetTalkKind() const override;

    void SetBindChannelTalk(bool bBound) override;
    bool IsTalkOwnedByOther() const override;

private:
    /// Null while idle.
    std::shared_ptr<CTalk> RunningTalk() const;

    mutable std::recursive_mutex m_mutex;
    std::optional<TalkMediaInfo_t> m_media;
    std::shared_ptr<CTalk> m_pLatestTalk;
    bool m_bMediaChosenSince = false; ///< since the latest talk began
    bool m_bBound = false;
};

} // namespace AudioTalkLogical
