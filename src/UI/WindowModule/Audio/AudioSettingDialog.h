#pragma once

#include "api/device/DeviceFunctionRecords.h"
#include "facade/gatekit/DeviceRequests.h"
#include "widgets/WyCustomDialog.h"

class QLabel;
class QListView;
class QModelIndex;
class QStandardItemModel;

namespace WYGUI {
class WyInstanceSearchComboBox;
class WyLineEdit;
class WySingleSelectSearchComboBox;
} // namespace WYGUI

namespace WindowModule {

/// Asks which stored audio file one or several speakers are to play, and how often. Its owner sends the request.
class CAudioSettingDialog : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    enum Mode_e : int { Mode_Files = 0, Mode_Groups = 1 };
    /// The list's data role that holds a file's id.
    static constexpr int FileIdRole = Qt::UserRole + 500;

    explicit CAudioSettingDialog(QWidget* pParent = nullptr);

    // Either one fills the list, and chooses its first entry.
    /// The files of one speaker channel.
    void SetAudioFileList(const std::vector<DeviceFuncLogical::AudioFileInfo_t>& files);
    /// Named groups of speakers and their files.
    void SetAudioFileGroups(const std::vector<DeviceFuncLogical::AudioFileGroup_t>& groups);
    /// ONVIF speakers (access type 99) play a file only once, so the count is not asked for.
    void SetPlayCountVisible(int iAccessType);

signals:
    void SgnSelectAudioFileInfo(const Gatekit::IPSpeakerControlReq_t& request);

private slots:
    void OnAudioFileComboBoxClicked(const QString& strFileName, const QString& strFileId);
    void OnItemPress(const QModelIndex& index);
    void OnAudioFileCbxSearchBtnClicked(const QString& strText);
    void OnBtnOkClicked();
    void OnBtnCancelClicked();

private:
    void SetUpSearchList();
    void RebuildSearchList(const QString& strFilter);
    void UpdateOkButton();

    QLabel* const m_pCountLabel;
    WYGUI::WyInstanceSearchComboBox* const m_pSearchBox;
    WYGUI::WySingleSelectSearchComboBox* const m_pFileBox;
    WYGUI::WyLineEdit* const m_pCountEdit;
    QStandardItemModel* m_pItemModel = nullptr;
    QListView* m_pSearchList = nullptr;

    Mode_e m_eMode = Mode_Files;
    std::vector<DeviceFuncLogical::AudioFileInfo_t> m_files;
    std::vector<DeviceFuncLogical::AudioFileGroup_t> m_groups;
    QString m_strChosenName;
    QString m_strChosenFileId;
    QString m_strFirstId; // the channel of the files
};

} // namespace WindowModule
