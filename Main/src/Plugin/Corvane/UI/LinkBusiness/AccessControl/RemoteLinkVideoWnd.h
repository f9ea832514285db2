#pragma once

#include <QStringList>
#include <QWidget>

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {
class CWindowContain;
class CWindowManager;
} // namespace WindowModule

namespace Corvane {

/// The split for a number of linked channels; 0 keeps the split last chosen.
int RemoteLinkWindowCount(int iChannels);

/// The live video of the channels linked to a door, one channel per window.
class CRemoteLinkVideoWnd : public QWidget
{
    Q_OBJECT

public:
    explicit CRemoteLinkVideoWnd(QWidget* parent = nullptr);
    ~CRemoteLinkVideoWnd() override;

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    void OpenLinkVideo(const QStringList& listChannelIds);
    void CloseAllVideo();
    void UnInit();

    WindowModule::CWindowContain* GetWindowContain() const { return m_pWindowContain; }
    WindowModule::CWindowManager* GetWindowManager() const { return m_pManager; }

private:
    WindowModule::CWindowContain* m_pWindowContain;
    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    WindowModule::CWindowManager* m_pManager = nullptr;
    int m_iWndCount = 1;
};

} // namespace Corvane
