#pragma once

#include "WindowModule/Control/WndControl.h"
#include "api/preview/PreviewTour.h"

#include <atomic>

namespace WindowModule {

/// A channel as a host names it for a tour.
struct TourChannel_t
{
    std::string strChannelId;
    int iSessionId = -1;
    int iChannelKind = 0; // a door is shown as a door, anything else as video
};

/// The area's link to a tour of the logic layer. The host carries out the steps that the three signals describe.
class CPreviewTourControl : public CWndControl, public PreviewLogical::IPreviewTourObserver
{
    Q_OBJECT

public:
    explicit CPreviewTourControl(QObject* pParent = nullptr);
    ~CPreviewTourControl() override;

    /// The windows that a channel tour fills.
    void SetWndCount(int iWndCount) { m_iWndCount = iWndCount; }

    // A start ends the tour before it. The two lists count only when both are given.
    int StartChannelTour(const std::vector<TourChannel_t>& channels, int iIntervalSeconds, int iStreamType,
                         const std::vector<bool>* pWndExcluded = nullptr,
                         const std::vector<std::string>* pSiteNames = nullptr);
    int StartTourById(int iPlanId, int* pCycleSeconds, QString* pName);
    int StartViewTour(const std::vector<std::string>& viewIds, int iIntervalSeconds);

    // Each raises its control event, or does nothing without a tour.
    void StopTour();
    void PauseTour();
    void ResumeTour();
    /// Turns to the previous page; the event carries its number.
    void QueryTourValueA();
    /// Turns to the next page; the event carries its number.
    void QueryTourValueB();

    PreviewLogical::TourState_e GetTourState() const;
    bool HasTour() const { return GetTourState() != PreviewLogical::TourState_e::Stopped; }
    /// Running, and not paused.
    bool IsTourActive() const { return m_pTour && m_pTour->IsActive(); }
    /// Whether the tour shows that channel of the current session.
    bool PassChannelToTour(const QString& strChannelId) const;

signals:
    // Emitted on the logic thread.
    void sgnTourCloseVecWnd(const std::vector<int>& vecWndIndexes, const QString& strCodeView, bool bSplitFollows);
    void sgnTourChangeWnd(const RMX::Change_WndInfo_t& ChangeWndInfo, const QString& strCodeView);
    void sgnTourOpenWnd(const std::map<int, RMX::WndChannel_Info_t>& WndChannelInfo, const QString& strCodeView,
                        int iPageCount, int iCurPage);

private:
    void OnNotify(const Param& param) override;
    bool CreateTour();
    void ReleaseTour();
    void Command(int (PreviewLogical::IPreviewTour::*command)(), Control_GeneralEvent_e eEvent);
    void FillWndIndexes(std::vector<int>& indexes) const;
    bool GetTourPlan(int iPlanId, PreviewLogical::TourPlan_t& plan) const;
    std::vector<GroupLogical::View_t> LoadViewRecords(const std::vector<std::string>& viewIds) const;

    std::shared_ptr<PreviewLogical::IPreviewTour> m_pTour;
    std::atomic<int> m_iTourHandle = 0; // read on the logic thread
    int m_iWndCount = 1;
};

} // namespace WindowModule
