#pragma once

#include "MonitorUI/UI/VideoPlayer/PlayerWnd.h"
#include "facade/tree/TreeNode.h"

#include <QFrame>

class QBoxLayout;

namespace Pages {

/// A player panel under a strip of tools, with split buttons of its own. In full screen the strip slides in from the
/// top edge.
class CPlayerView : public QWidget
{
    Q_OBJECT

public:
    ~CPlayerView() override;

    MonitorUI::CPlayerWnd& Player() const { return *m_pPlayer; }
    WindowModule::CWindowManager& Manager() const { return *m_pPlayer->GetWindowManager(); }
    WindowModule::CWindowContain& Grid() const;

    /// The first goes into that window, or for NoWndIndex into a free one; the split grows for the others if need be.
    void OpenChannels(const std::vector<Vicore::TreeChannel_t>& channels, int iWndIndex = WindowModule::NoWndIndex);

protected:
    CPlayerView(Vicore::CInterfaceSetManager* pFacade, const WindowModule::CWindowConfig& config, QWidget* pParent);

    virtual void OpenChannel(int iWndIndex, const WindowModule::SiteChannelInfo_t& channel) = 0;
    virtual void OnWndEvent(int iWndIndex, WindowModule::Wnd_GeneralEvent_e eEvent, const QVariant& param1,
                            const QVariant& param2);

    Vicore::CInterfaceSetManager* Facade() const { return m_pFacade; }
    GroupLogical::ChannelKind_e KindOf(const WindowModule::SiteChannelInfo_t& channel) const;
    void GrowSplitTo(int iWndCount);
    /// Its left half; "Close All" stands at the right end.
    QBoxLayout& StripRow() const { return *m_pStripRow; }
    QAbstractButton* AddStripButton(const char* szName, const QString& strText, const char* szIcon);
    static QAbstractButton* NewIconButton(const char* szName, const QString& strToolTip, const char* szIcon);
    static void Notify(const QString& strText);

    virtual void CloseAll();
    /// The first free one from the focus on; with none free, or with one enlarged, the focused one.
    int FindWndToOpen() const;

private:
    void AddSplitButtons();
    void OnManagerEvent(WindowModule::Wnd_ManagerEvent_e eEvent, const QVariant& param1, const QVariant& param2);
    void OnFullScreenChanged(bool bFullScreen);
    void TakeFromOtherArea(int iWndIndex, quint64 uSourceToken);

    Vicore::CInterfaceSetManager* const m_pFacade;
    QFrame* const m_pStrip;
    QBoxLayout* const m_pStripRow;
    MonitorUI::CPlayerWnd* const m_pPlayer;
};

} // namespace Pages
