#include "WindowModule/Utils/CaptureWaterMarkDlg.h"

#include "WindowModule/Utils/DialogParts.h"
#include "facade/QCommon.h"
#include "widgets/WyLineEdit.h"

#include <QVBoxLayout>

namespace WindowModule {

namespace {
constexpr int MaxLength = 50;
constexpr QSize DialogSize(364, 204);
constexpr int FormSpacing = 4;
constexpr int TextHeight = 32;
} // namespace

CaptureWaterMarkDlg::CaptureWaterMarkDlg(QWidget* pParent)
    : WyCustomDialog(OkCancel, pParent),
      m_pText(new WYGUI::WyLineEdit),
      m_strTooLong(tr("It must not exceed %1 characters.").arg(MaxLength)),
      m_strBadCharacter(tr("Cannot use special characters < or >."))
{
    setObjectName("CaptureWaterMarkDlg");
    setFixedSize(DialogSize);
    m_pText->setObjectName("etWaterMark");
    m_pText->setLimitText(MaxLength, m_strTooLong);
    m_pText->setRegExpValidator(NoAngleBracketsPattern, m_strBadCharacter);

    m_pText->setFixedHeight(TextHeight);

    auto* pLayout = new QVBoxLayout(GetCentralWidget());
    pLayout->setContentsMargins(ToolDialogMargins);
    pLayout->setSpacing(FormSpacing);
    pLayout->addLayout(CaptionedField(tr("Watermark Content"), m_pText, false, "labText"));
    pLayout->addStretch();
    m_pText->setFocus();

    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &CaptureWaterMarkDlg::OnOkBtnClicked);
    connect(this, &WyCustomDialog::SignalCancelButtonClicked, this, &CaptureWaterMarkDlg::OnCancelBtnClicked);
}

QString CaptureWaterMarkDlg::GetWaterMarkText() const
{
    return m_pText->text();
}

void CaptureWaterMarkDlg::OnCancelBtnClicked()
{
    reject();
}

void CaptureWaterMarkDlg::OnOkBtnClicked()
{
    if (!RMX::QCommon::IsRegexMatch(NoAngleBracketsPattern, m_pText->text())) {
        m_pText->setFocus();
        m_pText->showErrorHint(m_strBadCharacter);
        m_pText->selectAll();
    } else if (m_pText->text().size() > MaxLength) {
        m_pText->showErrorHint(m_strTooLong);
    } else {
        accept();
    }
}

} // namespace WindowModule
