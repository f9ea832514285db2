#include "WindowModule/Audio/AudioSettingDialog.h"

#include "api/group/DeviceTypes.h"
#include "widgets/WyComboBox.h"
#include "widgets/WyLineEdit.h"

#include <QLabel>
#include <QListView>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace WindowModule {

using namespace DeviceFuncLogical;

namespace {

constexpr QSize FullSize(365, 280);
constexpr QSize SizeWithoutCount(365, 210);
constexpr QSize SearchListSize(300, 253);

} // namespace

CAudioSettingDialog::CAudioSettingDialog(QWidget* pParent)
    : WyCustomDialog(OkCancel, pParent),
      m_pCountLabel(new QLabel(tr("Play Times"))),
      m_pSearchBox(new WYGUI::WyInstanceSearchComboBox),
      m_pFileBox(new WYGUI::WySingleSelectSearchComboBox),
      m_pCountEdit(new WYGUI::WyLineEdit)
{
    setObjectName("CAudioSettingDialog");
    SetTitle(tr("Play Audio"));
    setFixedSize(FullSize);

    auto* pFileLabel = new QLabel(tr("Audio"));
    pFileLabel->setObjectName("labelAudio");
    m_pSearchBox->setObjectName("cbxAudioFileInfo");
    m_pFileBox->setObjectName("cbxAudioFileComboBox");
    m_pCountLabel->setObjectName("labelPlayTime");
    m_pCountEdit->setObjectName("playTimeEdit");

    auto* pLayout = new QVBoxLayout(GetCentralWidget());
    pLayout->setContentsMargins(24, 20, 24, 0);
    pLayout->setSpacing(8);
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{pFileLabel, m_pSearchBox, m_pFileBox, m_pCountLabel, m_pCountEdit})
        pLayout->addWidget(pWidget);
    pLayout->insertSpacing(pLayout->indexOf(m_pCountLabel), 12);
    pLayout->addStretch();

    SetUpSearchList();
}

void CAudioSettingDialog::SetUpSearchList()
{
    m_pSearchBox->hide();
    m_pItemModel = new QStandardItemModel(this);
    m_pSearchList = new QListView(this);
    m_pSearchList->setFixedSize(SearchListSize);
    m_pSearchList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pSearchBox->setModel(m_pItemModel);
    m_pSearchBox->setView(m_pSearchList);
    m_pSearchBox->clear();
    m_pSearchBox->lineEdit()->setPlaceholderText({});

    connect(m_pFileBox, &WYGUI::WySingleSelectSearchComboBox::sgnItemClicked, this,
            &CAudioSettingDialog::OnAudioFileComboBoxClicked);
    connect(m_pSearchList, &QListView::pressed, this, &CAudioSettingDialog::OnItemPress);
    connect(m_pSearchBox, &WYGUI::WyInstanceSearchComboBox::SignalSearchBtnClicked, this,
            &CAudioSettingDialog::OnAudioFileCbxSearchBtnClicked);
    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &CAudioSettingDialog::OnBtnOkClicked);
    connect(this, &WyCustomDialog::SignalCancelButtonClicked, this, &CAudioSettingDialog::OnBtnCancelClicked);

    m_pCountEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("^(100|[1-9][0-9]|[1-9])$"), this));
    m_pCountEdit->setText("1");
    UpdateOkButton();
}

void CAudioSettingDialog::SetAudioFileList(const std::vector<AudioFileInfo_t>& files)
{
    m_eMode = Mode_Files;
    m_files = files;
    m_pFileBox->clear();
    for (const AudioFileInfo_t& file : files)
        m_pFileBox->addItem(QString::fromStdString(file.strFileName), QString::fromStdString(file.strFileId));
    if (!files.empty()) {
        m_strFirstId = QString::fromStdString(files.front().strChannelId);
        m_pFileBox->setCurrentIndex(0);
        // The entry that shows is the one chosen until the user picks another.
        OnAudioFileComboBoxClicked(m_pFileBox->itemText(0), m_pFileBox->itemData(0).toString());
    }
    UpdateOkButton();
}

void CAudioSettingDialog::SetAudioFileGroups(const std::vector<AudioFileGroup_t>& groups)
{
    m_eMode = Mode_Groups;
    m_groups = groups;
    m_pFileBox->clear();
    for (const AudioFileGroup_t& group : groups)
        m_pFileBox->addItem(QString::fromStdString(group.strName));
    if (!groups.empty()) {
        m_pFileBox->setCurrentIndex(0);
        OnAudioFileComboBoxClicked(m_pFileBox->itemText(0), {});
    }
    UpdateOkButton();
}

void CAudioSettingDialog::SetPlayCountVisible(int iAccessType)
{
    const bool bVisible = iAccessType != GroupLogical::AccessType::Onvif;
    m_pCountLabel->setVisible(bVisible);
    m_pCountEdit->setVisible(bVisible);
    setFixedSize(bVisible ? FullSize : SizeWithoutCount);
}

void CAudioSettingDialog::OnAudioFileComboBoxClicked(const QString& strFileName, const QString& strFileId)
{
    m_strChosenName = strFileName;
    if (m_eMode == Mode_Files)
        m_strChosenFileId = strFileId;
}

void CAudioSettingDialog::OnItemPress(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_pSearchBox->hidePopup();
    m_strChosenName = index.data(Qt::DisplayRole).toString();
    m_pSearchBox->setEditText(m_strChosenName);
    if (m_eMode == Mode_Files)
        m_strChosenFileId = index.data(FileIdRole).toString();
    RebuildSearchList({});
}

void CAudioSettingDialog::OnAudioFileCbxSearchBtnClicked(const QString& strText)
{
    RebuildSearchList(strText);
}

void CAudioSettingDialog::RebuildSearchList(const QString& strFilter)
{
    m_pItemModel->removeRows(0, m_pItemModel->rowCount());
    const auto addRow = [this](const std::string& strName, const std::string* pFileId) {
        auto* pItem = new QStandardItem(QString::fromStdString(strName));
        pItem->setToolTip(pItem->text());
        if (pFileId)
            pItem->setData(QString::fromStdString(*pFileId), FileIdRole);
        m_pItemModel->appendRow(pItem);
    };
    const auto matches = [&strFilter](const std::string& strName) {
        return QString::fromStdString(strName).contains(strFilter, Qt::CaseInsensitive);
    };
    if (m_eMode == Mode_Files) {
        for (const AudioFileInfo_t& file : m_files) {
            if (matches(file.strFileName))
                addRow(file.strFileName, &file.strFileId);
        }
    } else {
        for (const AudioFileGroup_t& group : m_groups) {
            if (matches(group.strName))
                addRow(group.strName, nullptr);
        }
    }
}

void CAudioSettingDialog::UpdateOkButton()
{
    // The validator keeps the count within 1 to 100 while typing; an emptied edit asks for 0 plays, which the
    // owner hands on to the server as it stands.
    SetButtonEnable(Ok, m_pFileBox->count() > 0);
}

void CAudioSettingDialog::OnBtnOkClicked()
{
    const int iCount = m_pCountEdit->text().toInt();
    Gatekit::IPSpeakerControlReq_t request;
    if (m_eMode == Mode_Files) {
        request.vecEntries.push_back({m_strFirstId.toStdString(), m_strChosenFileId.toStdString(), iCount});
        request.eOperation = Gatekit::IPSpeakerOperation_e::Play;
    } else {
        const auto group = std::find_if(m_groups.begin(), m_groups.end(), [this](const AudioFileGroup_t& entry) {
            return QString::fromStdString(entry.strName) == m_strChosenName;
        });
        if (group != m_groups.end()) {
            for (const AudioFileEntry_t& entry : group->vecEntries)
                request.vecEntries.push_back({entry.strChannelId, entry.strFileId, iCount});
            request.eOperation = Gatekit::IPSpeakerOperation_e::Play;
        }
    }
    emit SgnSelectAudioFileInfo(request);
    accept();
}

void CAudioSettingDialog::OnBtnCancelClicked()
{
    OnCloseBtmClicked();
}

} // namespace WindowModule
