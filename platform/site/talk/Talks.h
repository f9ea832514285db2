#pragma once

#include "api/talk/TalkRecords.h"
#include "site/DocumentModule.h"

namespace Site {

/// Event: the far end of whatever talk is running hangs up or is lost.
struct TalkInterrupted_t
{
    AudioTalkLogical::TalkBreak_e eBreak = AudioTalkLogical::TalkBreak_e::None;
};

/// The far end of talks and broadcasts. Documents: "talkMedia" by device, for those that take one format only.
class CTalks : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    void AddCommands(CCommands& commands) override;

    /// The format that the device of `strId` will talk in, given the one offered. Throws when it is offline.
    AudioTalkLogical::TalkMediaInfo_t Negotiate(const std::string& strId,
                                                const AudioTalkLogical::TalkMediaInfo_t& stuOffered) const;
};

} // namespace Site
