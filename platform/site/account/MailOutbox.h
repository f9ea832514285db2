#pragma once

#include "site/Module.h"

#include <mutex>
#include <string>

namespace Site {

/// Takes the place of a mail server: what the site sends is appended to "outbox.txt" in its folder.
class CMailOutbox : public CModule
{
public:
    using CModule::CModule;

    void AddCommands(CCommands& commands) override;

    bool IsReady() const;
    /// Throws MailUnavailable.
    void Send(const std::string& strTo, const std::string& strSubject, const std::string& strBody);

private:
    std::string Path() const;

    std::mutex m_mutex;
};

} // namespace Site
