#pragma once

#include "WindowModule/WndEvents.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <string>

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {
class CWindowContain;
class CWindowManager;
struct SnapSearchInfo_t;
} // namespace WindowModule

namespace MonitorUI {

/// Quick target search in the focused window of a player panel's area: enlarges the window, has it capture its
/// picture, opens the search window on it, and hands a chosen target to the search module.
class CFyndraControl : public QObject
{
    Q_OBJECT

public:
    /// The message that opens the search module on a picture.
    static constexpr auto SearchModule = "SearchCenter";
    static constexpr auto SearchPage = "explorer";

    explicit CFyndraControl(QObject* pParent = nullptr);

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager);
    void SetWindowManager(WindowModule::CWindowContain* pContain, WindowModule::CWindowManager* pManager);
    void SetPreviewMode(bool bPreview) { m_bPreviewMode = bPreview; }
    /// Lets go of the facade and the area; every operation does nothing afterwards.
    int Reset();

    // iPlayMode is a SnapSource_e: 0 live, 1 playback.
    void StartFyndra(int iPlayMode, const std::string& strDeviceId, int iSessionId);
    void ExitFyndra(int iPlayMode);
    void StartManualSearch(int iPlayMode, int iSessionId);
    void ExitManualSearch(int iPlayMode, int iRestore);
    void StartFyndraManual(int iPlayMode);
    /// Has the playback window at the index capture its picture for the search.
    void ClosePlaybackFyndra(int iWndIndex);
    bool IsFyndraSearching() const;
    int GetSavedShowMode() const { return m_iSavedShowMode; }
    /// Shows all windows of the split again, if they were shown when the search started.
    void RestoreShowMode();

    /// The JSON text of the message to the search module; its image text is empty when the picture cannot be read.
    static QString BuildSearchRequest(const WindowModule::SnapSearchInfo_t& info, int iMainSessionId,
                                      const QString& strSiteId);

protected slots:
    void OnWndGeneralEvent(int iWndIndex, WindowModule::Wnd_GeneralEvent_e iEvent, const QVariant& param1,
                           const QVariant& param2);
    void OnFyndraCaptureNotify(int iWndIndex, const QVariant& vtParam);

private:
    int FocusedIndex() const;
    void EnlargeFocused();
    void OpenOnCapture(int iWndIndex, const QVariant& param);
    void PostSearchByPicture(const QVariant& param);
    QString GetSiteId() const;

    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    QPointer<WindowModule::CWindowManager> m_pManager;
    QPointer<WindowModule::CWindowContain> m_pContain;
    int m_iSavedShowMode = 1;
    int m_iSessionId = -1;
    bool m_bPreviewMode = true;
    std::string m_strDeviceId;
};

} // namespace MonitorUI
