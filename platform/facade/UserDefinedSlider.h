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
    explicit UserDefinedSlider(QWidget* pParent = nullptr);

    /// The channel that the signals name.
    void SetChannelId(const std::string& strChannelId) { m_strChannelId = strChannelId; }
    void HideVolume();
    /// The volume that the device has; one outside 0 to 100 is ignored.
    void SetSliderValue(int iVolume);
    /// The answer to a volume change: 0 keeps the volume shown, any other result goes back to the device's volume.
    void SetRealValue(int iResult);
    /// For a volume that could not be read.
    void SetDisabledState();

signals:
    void SignalDealClicked(const std::string& strChannelId, bool bOpen);
    void SignalVolumeChanged(const std::string& strChannelId, int iVolume);

private:
    std::string m_strChannelId;
    QSlider* m_pVolume;
    int m_iRealVolume = 0;
};

} // namespace Vicore
