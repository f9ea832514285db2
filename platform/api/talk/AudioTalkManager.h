#pragma once

#include "api/LogicalPlugin.h"
#include "api/Observer.h"
#include "api/talk/TalkRecords.h"

#include <QMetaType>

namespace ResultCode {
inline constexpr int TalkBusy = -700;
/// The device wants other audio settings; the notice carries them.
inline constexpr int TalkMediaRefused = -701;
inline constexpr int NoTalkToStop = -901;
} // namespace ResultCode

namespace AudioTalkLogical {

enum class TalkNotice_e {
    StartResult = 0,
    StopResult = 1,
    Ended = 3,  ///< by the far end, in order; StopResult follows
    Broken = 4, ///< the talk is over; StopResult follows
};

class IAudioTalkObserver : public WyPluginAPI::IObserver
{
public:
    struct Param
    {
        TalkNotice_e eKind{};
        int iResult = 0;
        int iSessionId = -1;
        std::string strId;            ///< as given to StartTalk
        const void* pOwner = nullptr; ///< as given to StartTalk; only for comparing
        TalkType_e eTalkType = TalkType_e::None;
        TalkKind_e eTalkKind = TalkKind_e::Voice;
        TalkBreak_e eBreak = TalkBreak_e::None;
        TalkMediaInfo_t stuRecommended;
    };

    virtual void OnNotify(const Param& param) = 0;
};

/// The client's one talk or broadcast, whichever site it goes to.
class IAudioTalkManager : public WyPluginAPI::IAbstractResourceManager,
                          public WyPluginAPI::CObservable<IAudioTalkObserver>
{
public:
    /// Leaves the caller's defaults in place until settings have been chosen.
    virtual void GetTalkMediaInfo(TalkMediaInfo_t& stuMedia) const = 0;
    virtual void SetTalkMediaInfo(const TalkMediaInfo_t& stuMedia) = 0;
    /// False until settings have been chosen, and again after a device has refused them: ask the user first.
    virtual bool IsTalkMediaDialogSkipped() const = 0;

    /// `strId` names a channel or a device. Negative when refused at once; otherwise StartResult follows.
    virtual int StartTalk(const std::string& strId, TalkType_e eType, const void* pOwner, int iSessionId,
                          TalkKind_e eKind) = 0;
    /// On success StopResult follows.
    virtual int StopTalk(const std::string& strId) = 0;

    virtual TalkState_e GetTalkState() const = 0;
    virtual std::string GetTalkingChannel() const = 0;
    virtual TalkKind_e GetTalkKind() const = 0;

    /// Marks the running talk as one that a video window holds with the speaker bound to its camera.
    virtual void SetBindChannelTalk(bool bBound) = 0;
    /// The running talk has that mark, and so is not the speaker's own.
    virtual bool IsTalkOwnedByOther() const = 0;
};

} // namespace AudioTalkLogical

Q_DECLARE_METATYPE(AudioTalkLogical::IAudioTalkObserver::Param)
