#pragma once

#include "api/fishdome/FishDomeComponent.h"
#include "api/group/Views.h"
#include "facade/AlarmFrame.h"
#include "pages/monitor/PlayerView.h"

#include <QHash>

class QLabel;

namespace WindowModule {
class CPreviewControl;
class CPreviewTourControl;
} // namespace WindowModule

namespace Pages {

/// The live half of a monitor centre: cameras, doors and the like, saved views, and tours through both.
class CLiveView : public CPlayerView
{
    Q_OBJECT

public:
    /// The number is that of the monitor centre, from 1.
    CLiveView(Vicore::CInterfaceSetManager* pFacade, int iNumber, QWidget* pParent = nullptr);
    ~CLiveView() override;

    void ShowAlarmVideo(const Vicore::CAlarmFrame::LinkVideoInfo_t& order);
    // Each of these two takes the whole area.
    void OpenFishDomePair(const FishDomeLogical::FishDomeLink_t& link, int iSessionId);
    void OpenLenses(const Vicore::TreeChannel_t& channel, int iLensCount);
    /// True for a device that can be called; then OpenIntercom can call it.
    bool IsCallable(const Vicore::TreeChannel_t& channel) const;
    /// Calls the device from its card, or from its video.
    void OpenIntercom(const Vicore::TreeChannel_t& channel, bool bVideo);
    /// True for a door or a lift, whose camera OpenLinkedVideo shows in place of its card.
    bool HasLinkedVideo(const Vicore::TreeChannel_t& channel) const;
    void OpenLinkedVideo(const Vicore::TreeChannel_t& channel);

    // Views and tours (LiveViewTours.cpp)
    void ShowView(const GroupLogical::View_t& view);
    /// Returns a result code.
    int SaveView(const QString& strName);
    void StartChannelTour(const std::vector<Vicore::TreeChannel_t>& channels, int iSeconds);
    void StartViewTour(const std::vector<std::string>& viewIds, int iSeconds);
    void StartTourPlan(int iPlanId);

signals:
    void SignalViewSaved();
    void SignalAddToFavorites(const QStringList& channelIds, const QStringList& siteNames);

protected:
    void OpenChannel(int iWndIndex, const WindowModule::SiteChannelInfo_t& channel) override;
    void OnWndEvent(int iWndIndex, WindowModule::Wnd_GeneralEvent_e eEvent, const QVariant& param1,
                    const QVariant& param2) override;
    void CloseAll() override;

private:
    /// A browser window in the first free cell, with one empty page.
    void OpenWebPage();
    /// A browser window with the pages of a saved view: addresses each followed by ",".
    void OpenWebPages(int iWndIndex, const QString& strUrls);
    void Open(int iWndIndex, const WindowModule::SiteChannelInfo_t& channel, int iStreamType);
    void ShowFyndraBar();
    /// Whether the window's live stream shows its picture, which is what a quick target search takes.
    bool ShowsPicture(int iWndIndex) const;
    /// Offers the search on the idle bar exactly while the focused window shows its picture.
    void FollowFocusedPicture();
    void ToggleTrackingPoints(int iWndIndex);
    void StartInstantPlayback(int iWndIndex);
    void EndInstantPlayback(int iWndIndex);
    void SetMouseSimulator(int iWndIndex, bool bOn);
    void AimDome(int iWndIndex, const QRect& picture, const QPoint& point);

    // LiveViewDoors.cpp
    void OnDoorControlEvent(int iWndIndex, WindowModule::Control_GeneralEvent_e eEvent, const QVariant& param1,
                            const QVariant& param2);

    // LiveViewTours.cpp
    void CreateTourBar();
    WindowModule::CPreviewTourControl& Tour() const;
    void OnTourStarted(int iResult, const QString& strName);
    void UpdateTourBar();
    void ApplySplit(const RMX::Change_WndInfo_t& split);
    void OpenItems(const std::map<int, RMX::WndChannel_Info_t>& items);
    void AskViewName();

    const int m_iNumber;
    QWidget* m_pTourBar = nullptr;
    QLabel* m_pTourLabel = nullptr;
    QAbstractButton* m_pPauseTour = nullptr;
    QString m_strTourName;
    /// For each live control, the play object of its stream that last showed a picture.
    QHash<const WindowModule::CPreviewControl*, int> m_picturedStreams;
};

} // namespace Pages
