#pragma once

#include "facade/playback/TimeAxis.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace Vicore {

class CInterfaceSetManager;
class CRecordCalendar;
class CRecordRangeDlg;
class CTimeAxisView;

/// A range of one window's records, and how it is to be saved.
struct CutVideoInfo_t
{
    int iWndIndex = -1; ///< -1: the focused window
    QDateTime begin;
    QDateTime end;
    QString strFormat;
    bool bRemoveMask = false;
    bool bFilterStreams = false;
    std::vector<VideoLogical::StreamType_e> vecStreamTypes; ///< those that pass the filter
    std::string strFileName;
    std::string strRemark;
};

struct LockVideoInfo_t
{
    int iWndIndex = 0;
    QDateTime begin;
    QDateTime end;
};

/// The time axis under a playback area. It keeps one CTimeAxis for each window and shows that of the selected one,
/// with a calendar, and with a range to mark for locking or cutting. It only reports; its owner does the playing.
/// An index outside the 64 windows is ignored.
class QPlaybackProgressModule : public QWidget
{
    Q_OBJECT

public:
    using RecordFileFunc = std::function<std::vector<PlaybackLogical::Record_Info>(int iWndIndex)>;

    explicit QPlaybackProgressModule(QWidget* pParent = nullptr);

    // Set-up
    /// Follows the time format of the local settings.
    void InitComponent(CInterfaceSetManager* pFacade);
    void DetachComponent();
    /// The windows beyond the count keep what they have.
    void InitProgressModule(int iWndCount);
    void SetShowPrivacyMaskingFunc(std::function<bool(int iWndIndex)> func) { m_canRemoveMask = std::move(func); }
    void SetGetRecrdFileFunc(RecordFileFunc func) { m_getRecords = std::move(func); }

    // Windows
    void SetCurSel(int iWndIndex);
    int GetCurSel() const { return m_iCurSel; }
    void Exchange(int iFirst, int iSecond);
    /// While it is on, the other windows with records show too, and a range is marked for all of them.
    void SetSyncPlayBackStatus(bool bSync);
    const CTimeAxis* GetTimeAxis(int iWndIndex) const;

    // What a window's axis holds
    /// Begins a new query: the axis is emptied and rests at the begin of the range.
    void SetTimeRange(int iWndIndex, qint64 tBegin, qint64 tEnd);
    /// The seconds that the axis shows from edge to edge.
    void SetTimeAxisScale(int iWndIndex, qint64 iSeconds);
    void SetQueryStartTime(int iWndIndex, qint64 tTime);
    void AddTimeSection(int iWndIndex, int iLevel, qint64 tBegin, qint64 tEnd);
    void ClearTimeSection(int iWndIndex);
    void AddRecordLock(int iWndIndex, const RecordLockInfo& lock);
    void ClearRecordLock(int iWndIndex, const RecordLockInfo& lock);
    void ClearAllRecordLock(int iWndIndex);
    void UpdatePlayIndicator(int iWndIndex, qint64 tTime);
    void ClearNowTime(int iWndIndex) { UpdatePlayIndicator(iWndIndex, 0); }
    /// In seconds.
    qint64 GetPlayIndicator(int iWndIndex) const;

    // The calendar
    void SetCalendarVisible(bool bVisible);
    void HideCalendar();
    void SetSelDate(const QDateTime& time);
    QDateTime GetSelDate() const;
    void SetRecordDate(const QDate& day, bool bHasRecords);
    void ClearCalendarData();

    // Marking a range. Entering one mode leaves the other.
    void EnterLockMode(bool bOn) { SwitchMode(Mode_e::Lock, bOn); }
    void EnterSelectMode(bool bOn) { SwitchMode(Mode_e::Select, bOn); }
    /// The selection goes to an incident instead of a file, until the select mode ends.
    void SetIncidentAddClip(bool bOn) { m_bIncidentClip = bOn; }

signals:
    void sgnProgressBarPress(int nIndex, const QDateTime& pressTime, const QDateTime& midTime);
    void sgnProgressBarMouseDragMove(int nChannel, qint64 nTime);
    void sgnProgressBarSeekVideo(int nChannel, qint64 nTime);
    void sgnProgressBarDoubleClicked(int nChannel, qint64 nTime);
    void sgnProgressBarMouseMove(int nChannel, qint64 nTime);
    void sgnProgressBarMouseLeave(int nChannel);

    void sgnProgressBarLockVideo(int nChannel, const QDateTime& begin, const QDateTime& end);
    void sgnProgressBarLockMultiVideo(const std::vector<Vicore::LockVideoInfo_t>& vecLocks);
    void sgnProgressBarLockVideoCancel();
    void sgnProgressBarCutVideo(const Vicore::CutVideoInfo_t& struCutVideoInfo);
    void sgnProgressBarCutMuiltVideo(const std::vector<Vicore::CutVideoInfo_t>& vecCutVideoInfo);
    void sgnProgressBarCutVideoCancel();
    void sgnProgressBarIncidentVideo(int nChannel, const QDateTime& begin, const QDateTime& end);
    void sgnProgressBarCancelIncidentVideo();
    /// Also when the mode ends by itself; for hosts that have mode buttons of their own.
    void SgnModeChanged(bool bLockMode, bool bSelectMode);

    void SgnShowCalendar();
    void SgnDatePageChanged();
    void SgnCalendarOkBtnClick();
    void SgnCellDoubleClicked();

private:
    enum class Mode_e { Play, Lock, Select };

    void CreateWidgets();
    void ConnectView();
    void ChangeAxis(int iWndIndex, const std::function<void(CTimeAxis&)>& change);
    void Refresh();
    /// The selected one first.
    std::vector<int> ShownWnds() const;

    void SwitchMode(Mode_e eMode, bool bOn);
    TimeSpan_t FirstSelection() const;
    void ConfirmRange();
    void CancelRange();
    void ReportLock(const TimeSpan_t& range);
    void OfferCutOptions(CRecordRangeDlg& dialog) const;
    void ReportCut(const CRecordRangeDlg& dialog);

    CInterfaceSetManager* m_pFacade = nullptr;
    std::function<bool(int)> m_canRemoveMask;
    RecordFileFunc m_getRecords;

    std::vector<CTimeAxis> m_axes;
    int m_iWndCount = 1;
    int m_iCurSel = 0;
    bool m_bSync = false;
    Mode_e m_eMode = Mode_e::Play;
    bool m_bIncidentClip = false;
    bool m_bCalendar = true;

    CTimeAxisView* const m_pView;
    CRecordCalendar* const m_pCalendar;
    QAbstractButton* m_pDateButton = nullptr;
    QWidget* m_pRangeButtons = nullptr;
};

} // namespace Vicore

Q_DECLARE_METATYPE(Vicore::CutVideoInfo_t)
