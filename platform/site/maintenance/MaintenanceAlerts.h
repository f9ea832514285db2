#pragma once

#include "site/DocumentModule.h"

namespace Site {

/// The kinds of alert that the maintenance centre raises, such as a server's CPU usage above a threshold.
/// Documents: "alertType" by code, each with its "name". The alerts themselves are login notices (386).
class CMaintenanceAlerts : public CDocumentModule
{
public:
    using CDocumentModule::CDocumentModule;

    void AddRoutes(CListener& listener) override;
};

} // namespace Site
