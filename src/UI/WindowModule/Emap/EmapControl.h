#pragma once

#include "WindowModule/Control/WndControl.h"

#include <QString>

namespace WindowModule {

/// A channel whose place on a map is asked for.
struct MapLocationReq_t
{
    QString strChannelId;
    int iSessionId = -1;
};

enum EmapViewMode_e : int { EmapView_Map = 0, EmapView_Location = 1 };

/// What an e-map window shows, on which session's server, and the addresses of the server's map page.
class CEmapControl : public CWndControl
{
    Q_OBJECT

public:
    using CWndControl::CWndControl;

    void UnInit() override;
    bool IsInUse() const override { return HasContent(); }
    bool HasContent() const { return !m_strMapId.isEmpty() || !m_strUrl.isEmpty(); }

    // Both leave everything as it was when the session has no login.
    /// The page of a map.
    int GetEMapFullUrl(const QString& strMapId, QString& strUrl, int iSessionId);
    /// The page of the map that a channel stands on, with the channel marked. The stored id is the channel's.
    int MapLocation(const MapLocationReq_t& request, QString& strStoredId, QString& strUrl);
    /// A ready address.
    void SetEmapInfo(const QString& strMapId, const QString& strUrl, int iSessionId);
    /// Announces the page closed (CtrlEvent_SourceClosed) and forgets it, and the window index too.
    int CloseEmap();

    QString GetMapId() const { return m_strMapId; }
    QString GetUrl() const { return m_strUrl; }
    int GetSiteId() const { return m_iSessionId; }
    int GetViewMode() const { return m_iViewMode; }
    void SetViewMode(int iMode) { m_iViewMode = iMode; }
    /// The manager has opened the map again; the page reloads at its next pass.
    bool IsRefreshPending() const { return m_bRefreshPending; }
    void SetRefreshPending(bool bPending) { m_bRefreshPending = bPending; }

private:
    /// Up to the parameters that follow the user id, or empty without a login.
    QString PageBase(int iSessionId) const;
    void Keep(const QString& strMapId, const QString& strUrl, int iSessionId);

    QString m_strMapId;
    QString m_strUrl;
    bool m_bRefreshPending = false;
    int m_iSessionId = -1;
    int m_iViewMode = EmapView_Map;
};

/// The parts of a map page's address, which the control joins.
struct EmapUrlParts_t
{
    QString strHost;
    int iPort = 0;
    QString strUserId;
    QString strLocale;
    qint64 llTimeMs = 0;
    QString strSkin;
    int iLogLevel = 0;
};

/// After the scheme. Every value is percent-encoded, so that none can change the address's structure.
QString EmapViewUrl(const EmapUrlParts_t& parts, const QString& strMapId);
QString EmapPositionUrl(const EmapUrlParts_t& parts, const QString& strChannelId);

} // namespace WindowModule
