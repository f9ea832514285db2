#pragma once

#include "WindowModule/WndEvents.h"
#include "WindowModule/WndTypes.h"

#include <QObject>
#include <QVariant>

#include <memory>

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

class CWindowConfig;

/// Talks to the logic layer for one window, or for all windows of an area.
class CWndControl : public QObject
{
    Q_OBJECT

public:
    explicit CWndControl(QObject* pParent = nullptr) : QObject(pParent) {}

    /// Runs once, after the facade was handed over.
    virtual int Init() { return WndResult_Ok; }
    /// Runs right before the control is deleted.
    virtual void UnInit() {}
    virtual bool IsInUse() const { return false; }

    // For area-wide controls
    /// The area follows the notices of a further site, or no longer does.
    virtual void AttachSession(int /*iSessionId*/) {}
    virtual void DetachSession(int /*iSessionId*/) {}
    /// True for a control that keeps something by window index, which must follow when two windows change places.
    virtual bool KeepsWndState() const { return false; }
    /// `other` is this control, or the one of the same class in the other window's area.
    virtual void ExchangeWndState(int /*iWndIndex*/, CWndControl& /*other*/, int /*iOtherIndex*/) {}

    int SetInterfaceSetManager(Vicore::CInterfaceSetManager* pInterfaceSetManager);
    Vicore::CInterfaceSetManager* GetInterfaceSetManager() const { return m_pInterfaceSetManager; }
    void SetWindowConfig(CWindowConfig* pConfig);
    CWindowConfig* GetWindowConfig() const { return m_pWindowConfig.get(); }

    /// Area-wide controls keep NoWndIndex.
    virtual void SetWndIndex(int iWndIndex) { m_iWndIndex = iWndIndex; }
    int GetWndIndex() const { return m_iWndIndex; }

    void EmitControlEvent(int iWndIndex, Control_GeneralEvent_e eEvent, const QVariant& param1 = {},
                          const QVariant& param2 = {});

signals:
    void SignalControlGeneralEvent(int iWndIndex, WindowModule::Control_GeneralEvent_e eEvent, const QVariant& param1,
                                   const QVariant& param2);

private:
    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    std::shared_ptr<CWindowConfig> m_pWindowConfig;
    int m_iWndIndex = NoWndIndex;
};

} // namespace WindowModule
