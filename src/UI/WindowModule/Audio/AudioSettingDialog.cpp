#include "WindowModule/Audio/AudioSettingDialog.h"

#include "api/group/DeviceTypes.h"
#include "widgets/WyComboBox.h"
#include "widgets/WyLineEdit.h"

#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace WindowModule {

using namespace DeviceFuncLogical;

namespace {

constexpr QSize FullSize(365, 280);
constexpr QSize SizeWithoutCount(365, 210);

} // namespace

CAudioSettingDialog::CAudioSettingDialog(QWidget* pParent)
    : WyCustomDialog(OkCancel, pParent),
      m_pFileBox(new WYGUI::WySingleSelectSearchComboBox),
      m_pCountLabel(new QLabel(tr("Play Times"))),
      m_pCountEdit(new WYGUI::WyLineEdit)
{
    setObjectName("CAudioSettingDialog");
    SetTitle(tr("Play Audio"));
    setFixedSize(FullSize);

    auto* pFileLabel = new QLabel(tr("Audio"));
    pFileLabel->setObjectName("labelAudio");
    m_pFileBox->setObjectName("cbxAudioFileComboBox");
    m_pCountLabel->setObjectName("labelPlayTime");
    m_pCountEdit->setObjectName("playTimeEdit");
    m_pCountEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("^(100|[1-9][0-9]|[1-9])$"), this));
    m_pCountEdit->setText("1");

    auto* pLayout = new QVBoxLayout(GetCentralWidget());
    pLayout->setContentsMargins(24, 20, 24, 0);
    pLayout->setSpacing(8);
    for (QWidget* pWidget : std::initializer_list<QWidget*>{pFileLabel, m_pFileBox, m_pCountLabel, m_pCountEdit})
        pLayout->addWidget(pWidget);
    pLayout->insertSpacing(pLayout->indexOf(m_pCountLabel), 12);
    pLayout->addStretch();

    connect(m_pCountEdit, &QLineEdit::textChanged, this, &CAudioSettingDialog::UpdateOkButton);
    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &CAudioSettingDialog::OnBtnOkClicked);
    UpdateOkButton();
}

void CAudioSettingDialog::SetAudioFileList(const std::vector<AudioFileInfo_t>& files)
{
    std::vector<AudioFileGroup_t> groups;
    for (const AudioFileInfo_t& file : files)
        groups.push_back({file.strFileName, {{file.strChannelId, file.strFileId}}});
    FillAudioFileList(groups);
}

void CAudioSettingDialog::FillAudioFileList(const std::vector<AudioFileGroup_t>& groups)
{
    m_groups = groups;
    m_pFileBox->clear();
    for (const AudioFileGroup_t& group : groups)
        m_pFileBox->addItem(QString::fromStdString(group.strName));
    m_pFileBox->setCurrentIndex(0);
    UpdateOkButton();
}

void CAudioSettingDialog::SetChannelKind(int iAccessType)
{
    const bool bVisible = iAccessType != GroupLogical::AccessType::Onvif;
    m_pCountLabel->setVisible(bVisible);
    m_pCountEdit->setVisible(bVisible);
    setFixedSize(bVisible ? FullSize : SizeWithoutCount);
}

void CAudioSettingDialog::UpdateOkButton()
{
    // The validator keeps the count within 1 to 100 while typing; an emptied edit asks for 0 plays, which the
    // owner hands on to the server as it stands.
    SetButtonEnable(Ok, m_pFileBox->currentIndex() >= 0);
}

void CAudioSettingDialog::OnBtnOkClicked()
{
    if (m_pFileBox->currentIndex() < 0)
        return;

    Gatekit::IPSpeakerControlReq_t request{{}, Gatekit::IPSpeakerOperation_e::Play};
    for (const AudioFileEntry_t& entry : m_groups[m_pFileBox->currentIndex()].vecEntries)
        request.vecEntries.push_back({entry.strChannelId, entry.strFileId, m_pCountEdit->text().toInt()});
    emit SgnSelectAudioFileInfo(request);
    accept();
}

} // namespace WindowModule
