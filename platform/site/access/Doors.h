#pragma once

#include "api/access/DoorRecords.h"
#include "site/DocumentModule.h"

#include <mutex>
#include <set>

namespace Site {

/// Doors and what happens at them. Documents: "door" (its mode) by channel; the history "doorOpening".
class CDoors : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    void AddCommands(CCommands& commands) override;

    AccessControlLogical::DoorMode_e Mode(const std::string& strChannelId) const;
    bool IsOpen(const std::string& strChannelId) const;

    /// A user opens the door, perhaps for a person who is also granted the lift.
    void Open(const AccessControlLogical::PersonAuthorization_t& stuFor, const std::string& strUser);
    void Close(const std::string& strChannelId);
    /// The unlock time is over.
    void Relock(const std::string& strChannelId);

    /// The person may be unknown, with an empty id.
    void RaiseEvent(const std::string& strChannelId, int iEventType, const std::string& strPersonId);

private:
    void RequireMovable(const std::string& strChannelId, AccessControlLogical::DoorMode_e eForbiddenMode) const;
    void SetOpen(const std::string& strChannelId, bool bOpen);
    std::string SetMode(const CArguments& arguments);

    mutable std::mutex m_mutex;
    std::set<std::string> m_setOpen;
};

} // namespace Site
