#pragma once

#include "api/device/DeviceFunctionRecords.h"
#include "facade/gatekit/DeviceRequests.h"
#include "widgets/WyCustomDialog.h"

class QLabel;

namespace WYGUI {
class WyLineEdit;
class WySingleSelectSearchComboBox;
} // namespace WYGUI

namespace WindowModule {

/// Asks which stored audio file one or several speakers are to play, and how often. Its owner sends the request.
class CAudioSettingDialog : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    explicit CAudioSettingDialog(QWidget* pParent = nullptr);

    // Either one fills the list, and chooses its first entry.
    void SetAudioFileList(const std::vector<DeviceFuncLogical::AudioFileInfo_t>& files);
    void FillAudioFileList(const std::vector<DeviceFuncLogical::AudioFileGroup_t>& groups);
    /// ONVIF speakers play a file only once.
    void SetChannelKind(int iAccessType);

signals:
    void SgnSelectAudioFileInfo(const Gatekit::IPSpeakerControlReq_t& request);

private:
    void UpdateOkButton();
    void OnBtnOkClicked();

    WYGUI::WySingleSelectSearchComboBox* const m_pFileBox;
    QLabel* const m_pCountLabel;
    WYGUI::WyLineEdit* const m_pCountEdit;
    std::vector<DeviceFuncLogical::AudioFileGroup_t> m_groups; // one for each entry of the list
};

} // namespace WindowModule
