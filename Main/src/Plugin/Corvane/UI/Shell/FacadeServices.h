#pragma once

namespace Vicore {
class CInterfaceSetManager;
}

/// Starts and stops the facade's singletons. The shell calls these in the order in which they stand here; each step of
/// the way out also works when the way in was never taken.
namespace Corvane::FacadeServices {

/// The logical plugins are loaded; nobody is logged in yet.
void Attach(Vicore::CInterfaceSetManager* pFacade);
/// The main window exists.
void ShowAlarmNotices(Vicore::CInterfaceSetManager* pFacade);
/// The user has logged in and the main window exists.
void StartSession(Vicore::CInterfaceSetManager* pFacade);
/// The device data has arrived.
void InitDeviceTreeModels(Vicore::CInterfaceSetManager* pFacade);
/// A remote site has been removed.
void UnbindSite(int iSessionId);

void StopWebViews();
/// No alarm reaches the pages any more.
void StopAlarmCenter();
/// The module pages are gone.
void ReleaseModels();
/// The facade is about to be deleted.
void Detach();

} // namespace Corvane::FacadeServices
