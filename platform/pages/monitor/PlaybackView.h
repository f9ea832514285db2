#pragma once

#include "api/playback/RecordRecords.h"
#include "pages/monitor/PlayerView.h"

class QComboBox;
class QDateTimeEdit;

namespace MonitorUI {
struct MixLineSearchRule_t;
}

namespace Pages {

/// What a drawn rule of a smart search (points on an 8192 grid) searches for motion.
PlaybackLogical::SmartSearchParam_t SearchOfRule(const MonitorUI::MixLineSearchRule_t& rule);

/// The playback half of a monitor centre. Its strip says which period a channel is queried for when it is opened.
class CPlaybackView : public CPlayerView
{
    Q_OBJECT

public:
    explicit CPlaybackView(Vicore::CInterfaceSetManager* pFacade, QWidget* pParent = nullptr);

    /// Opens these channels; without any, asks again for those that are open.
    void Search(const std::vector<Vicore::TreeChannel_t>& channels);

signals:
    void SignalSearchClicked();

protected:
    void OpenChannel(int iWndIndex, const WindowModule::SiteChannelInfo_t& channel) override;
    void OnWndEvent(int iWndIndex, WindowModule::Wnd_GeneralEvent_e eEvent, const QVariant& param1,
                    const QVariant& param2) override;

private:
    void CreateQueryFields();
    QDateTimeEdit* AddTimeField(const char* szName, const QDateTime& time);
    QAbstractButton* AddModeButton(MonitorUI::PlayerBtn_e eId, const char* szName, const QString& strTip,
                                   const char* szIcon);
    void UpdateModeButtons();
    void SearchDrawnRule(int iWndIndex);
    void SearchMotion(int iWndIndex, const QRect& area);
    void OnControlEvent(int iWndIndex, WindowModule::Control_GeneralEvent_e eEvent, const QVariant& param1);

    QDateTimeEdit* m_pBegin = nullptr;
    QDateTimeEdit* m_pEnd = nullptr;
    QComboBox* m_pSource = nullptr;
    QAbstractButton* m_pLock = nullptr;
    QAbstractButton* m_pCut = nullptr;
};

} // namespace Pages
