#pragma once

#include "WindowModule/BottomBar/WndBottomBar.h"

namespace WindowModule {

class CWindowConfig;

enum PlaybackBottomBtn_e : int {
    PlaybackBottomBtn_MapLocation = 0,
    PlaybackBottomBtn_Thumbnail = 1,
    PlaybackBottomBtn_DetailedTag = 2,
    PlaybackBottomBtn_LinkChannel = CWndBottomBar::LinkChannelBtn,
    PlaybackBottomBtn_SmartSearch = 9,
    PlaybackBottomBtn_Search = 10,
    // No button carries these; they stand for the search list's tripwire and area items.
    PlaybackBottomBtn_TripwireSearch = 11,
    PlaybackBottomBtn_AreaSearch = 12,
};

/// The bottom bar of playback and local-file windows.
class CPlaybackWndBottomBar : public CWndBottomBar
{
    Q_OBJECT

public:
    explicit CPlaybackWndBottomBar(QWidget* pParent = nullptr);

    std::vector<int> GetBtnList(const CWindowConfig* pConfig) const;
    void SetLocateBtnEnabled(bool bEnabled) { SetBtnEnabled(PlaybackBottomBtn_MapLocation, bEnabled); }

signals:
    // Both points are the global top-left corner of the button.
    void sgnSmartSearchWidgetShowOrHide(bool bShow, const QPoint& oPos);
    void sgnSearchBtnClicked(int nWndIndex, const QPoint& nPos);

protected:
    void CreateButton(int iId) override;
    bool KeepsEarlierButtons() const override { return true; }
    void OnBtnClicked(int iId) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
};

} // namespace WindowModule
