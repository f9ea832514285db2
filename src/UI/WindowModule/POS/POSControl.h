#pragma once

#include "WindowModule/Control/WndControl.h"
#include "WindowModule/POS/POSVideoOverlapConfigCtrl.h"
#include "api/Observer.h"
#include "api/device/PosFunction.h"

#include <QColor>
#include <QPointer>
#include <QRect>

namespace WindowModule {

/// The tills of an area: how their receipts are drawn over video, the style dialog, and the notice that a till's
/// cameras changed.
class CPOSControl : public CWndControl, public DeviceFuncLogical::IPosObserver
{
    Q_OBJECT

public:
    explicit CPOSControl(QObject* pParent = nullptr);
    ~CPOSControl() override;

    /// Also hands the stored style to the players.
    int Init() override;
    void UnInit() override;
    void AttachSession(int iSessionId) override { AttachSite(iSessionId); }
    void DetachSession(int iSessionId) override { DetachSite(iSessionId); }
    void AttachSite(int iSessionId);
    void DetachSite(int iSessionId);

    std::vector<std::string> GetPosLinkChannels(const std::string& strPosChannelId, int iSessionId) const;
    /// Loads the stored style into the dialog, made on the first call.
    int ShowStyleDialog(QWidget* pParent);
    CPOSVideoOverlapConfigCtrl* GetStyleDialog() const { return m_pDialog; }

signals:
    void SignalPosStyleChanged(int iOverlapPattern, int iFontSize, QColor clText, QRect rcPos, int iBGMargin,
                               int iBGTransparency);
    void SignalNotifyLinkResChange(const QString& strCode, int iSessionID);
    /// Declared for the tills' receipt data; the receipts reach the players on their own, so nothing emits it.
    void SignalNotifyPosDataEvent(const DeviceFuncLogical::IPosObserver::Param& struParam);

public slots:
    /// Stores the dialog's style, or else gives the players the stored one back.
    void OnPOSStyleConfigSave(bool bSave);
    void OnPosStyleChanged(int iOverlapPattern, int iFontSize, const QColor& clText, const QRect& rcPos, int iBGMargin,
                           int iBGTransparency);
    void OnNotifyLinkResourceChange(const QString& strCode, int iSessionID);

    // The dialog reports each setting as it changes; only the whole style that it saves counts, so these do nothing.
    void OnOverlapPatternChange(int) {}
    void OnDurationChange(int) {}
    void OnDelayChange(int) {}
    void OnFontSizeChange(int) {}
    void OnBGTransparencyChange(int) {}
    void OnPOSPositionChange(int, int, int, int) {}
    void OnTextClrChange(int, int, int) {}
    void OnNotifyPosDataEvent(const DeviceFuncLogical::IPosObserver::Param&) {}

private:
    void OnNotify(const Param& param) override;
    std::shared_ptr<DeviceFuncLogical::IPosFunction> PosAccess(int iSessionId) const;
    void LoadDialog();
    void ApplyStoredStyle();

    QPointer<CPOSVideoOverlapConfigCtrl> m_pDialog;
    std::map<int, WyPluginAPI::CObserverRegistration> m_sites; // by session
};

} // namespace WindowModule
