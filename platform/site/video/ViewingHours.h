#pragma once

#include "site/DocumentModule.h"

namespace Site {

/// The hours of the day in which a user may watch live video: all of them, unless the administrator says otherwise.
class CViewingHours : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    void AddCommands(CCommands& commands) override;
    /// Throws OutsideViewingHours.
    void Require(const std::string& strUserName) const;
};

} // namespace Site
