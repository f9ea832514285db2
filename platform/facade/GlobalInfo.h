#pragma once

#include <QString>

#include <atomic>
#include <mutex>
#include <string>

namespace Vicore {

class CInterfaceSetManager;

/// The seventh field of the start string.
namespace ClientType {
enum : int { Standard = 0, Enterprise = 2, Express = 3 };
}

/// Whether the client runs by itself or inside another program's window.
namespace ProcessType {
enum : int { Standalone = 0, Embedded = 1 };
}

/// Bits for the pop-ups that may lie over a video or map window.
namespace PopWidget {
enum : int { UserPanel = 1, SplitChooser = 2 };
}

/// Who compares a searched picture with the recorded ones.
namespace FeatureAnalyzeMode {
enum : int { Platform = 0, Device = 1 };
}

/// What the whole client needs to know about itself and its session.
class CGlobalInfo
{
public:
    /// Loads the local settings.
    CGlobalInfo();
    static CGlobalInfo& Instance();

    void Init(CInterfaceSetManager* pFacade);
    void Uninit();
    /// Null outside Init and Uninit.
    CInterfaceSetManager* GetInterfaceSetManager() const { return m_pFacade; }

    // The current login. Without one: empty, 0, false.
    /// An id below 1 becomes that of the current session.
    int ResolveSessionId(int iSessionId) const;
    QString GetIP() const;
    int GetPort() const;
    void GetUserIdName(std::string& strUserId, std::string& strUserName) const;
    /// A UserLogical::UserKind_e: 1 and 2 are administrators.
    int GetUserLevel() const;
    bool IsDomainUser() const;
    /// Whether the account is logged in on another client as well.
    bool IsReusedUser() const;
    int GetFeatureAnalyzeMode(int iSessionId = -1) const;

    // Local settings, as of the last Load
    void Load();
    QString GetClientStrLanguage() const;
    int GetHttpsMode() const { return m_iHttpsMode; }
    int GetLogLevel() const { return m_iLogLevel; }
    int GetProcessType() const { return m_iProcessType; }
    /// Whether a device may be missing from the group until it is asked for.
    bool IsBigData() const { return m_bBigData; }
    /// Whether hovering over a map shows its tool bar.
    bool IsShowToolBar() const { return m_bShowToolBar; }

    // The product
    void SetClientType(int iType) { m_iClientType = iType; }
    int GetClientType() const { return m_iClientType; }
    /// The server runs on this computer and has no pages of its own.
    bool IsEXPServer() const { return m_iClientType == ClientType::Express; }
    /// The product and its edition, for a platform version such as "V8.5.0".
    QString GetModelByVersion(const QString& strVersion) const;
    QString GetSoftTriggerIconPath(const QString& strIconKey) const;

    // Card numbers are stored in hexadecimal; mode 1 shows them in decimal.
    void SetACSCardNoMode(int iMode) { m_iCardNoMode = iMode; }
    QString GetACSCardNoConvert(const QString& strCardNo) const;

    // The user interface
    bool IsPluginOpen(const QString& strWidgetId) const;
    void SetPopWidgetTypes(int iPopWidget, bool bOpen);
    int GetPopWidgetTypes() const { return m_iPopWidgets; }
    /// Set while a call dialog or an intercom window has a call.
    void SetVtcallBusyStatue(bool bBusy) { m_bCallBusy = bBusy; }
    bool GetVtcallBusyStatue() const { return m_bCallBusy; }

private:
    std::atomic<CInterfaceSetManager*> m_pFacade{nullptr};

    mutable std::mutex m_languageMutex;
    QString m_strLanguage;
    std::atomic<int> m_iHttpsMode{1};
    std::atomic<int> m_iLogLevel{0};
    int m_iProcessType = ProcessType::Standalone;
    bool m_bBigData = false;
    bool m_bShowToolBar = true;

    int m_iClientType = ClientType::Standard;
    int m_iCardNoMode = 0;
    int m_iPopWidgets = 0;
    std::atomic<bool> m_bCallBusy{false};
};

} // namespace Vicore
