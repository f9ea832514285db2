#pragma once

#include "widgets/WyPopOver.h"

#include <string>

namespace WYGUI {
class WySliderEx;
}

namespace Corvane {

/// The volume of one audio-and-light device, on a slider from 0 to 100. Every change of the slider is sent on.
class CAlarmVolumeCtrlDlg : public WYGUI::WyPopOver
{
    Q_OBJECT

public:
    explicit CAlarmVolumeCtrlDlg(QWidget* parent = nullptr);
    ~CAlarmVolumeCtrlDlg() override;

    void SetChannelId(const std::string& strChannelId) { m_strChannelId = strChannelId; }
    const std::string& GetChannelId() const { return m_strChannelId; }
    /// Moves the slider only while the pop-over still shows that channel.
    void UpdateVolume(const std::string& strChannelId, int iVolume);
    int GetVolume() const;

signals:
    void SignalVolumeChanged(std::string strChannelId, int iVolume);

protected slots:
    void OnVolumeChanged(int iVolume);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WYGUI::WySliderEx* m_pSlider;
    std::string m_strChannelId;
};

} // namespace Corvane
