#pragma once

#include <QWidget>

#include <string>

class QSlider;

namespace Vicore {

/// The controls of one siren or light in a table row: on, off and a volume.
class UserDefinedSlider : public QWidget
{
    Q_OBJECT

public:
    explicit UserDefinedSlider(const std::string& strChannelId, QWidget* pParent = nullptr);

    void HideVolume();
    /// The volume that the device has; one outside 0 to 100 is ignored.
    void SetSliderValue(int iVolume);
    /// Goes back to that volume after a change has failed.
    void RestoreRealValue() { SetSliderValue(m_iRealVolume); }
    /// For a volume that could not be read.
    void SetDisabledState();

signals:
    void SignalDealClicked(const std::string& strChannelId, bool bOpen);
    void SignalVolumeChanged(const std::string& strChannelId, int iVolume);

private:
    QSlider* m_pVolume;
    int m_iRealVolume = 0;
};

} // namespace Vicore
