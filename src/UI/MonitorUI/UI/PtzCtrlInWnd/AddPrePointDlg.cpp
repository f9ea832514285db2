/*
 * Builds a small dialog with one name field and checks the name when OK is clicked.
 * CheckPresetName holds the rules and returns the message to show; OnOk accepts the dialog only
 * when that message is empty, and otherwise shows it at the field.
 */
#include "MonitorUI/UI/PtzCtrlInWnd/AddPrePointDlg.h"

#include "facade/QCommon.h"
#include "widgets/WyLabels.h"
#include "widgets/WyLineEdit.h"

#include <QVBoxLayout>

namespace MonitorUI {

namespace {

constexpr int MaxNameLength = 11;
// Also matches an empty string, so emptiness needs its own check.
constexpr auto AllowedName = R"(^[^&'|"<>%*]*$)";

} // namespace

// Reports the first rule broken, in the order empty, characters, length. Trimming serves the empty
// check alone: three spaces are refused, while spaces around a name stay and count towards the 11
// characters.
QString CheckPresetName(const QString& strName)
{
    if (strName.trimmed().isEmpty())
        return CAddPrePointDlg::tr("Preset name must not be empty.");
    if (!RMX::QCommon::IsRegexMatch(AllowedName, strName))
        return CAddPrePointDlg::tr(R"(Special characters & ' | " < > % * are not allowed.)");
    if (strName.size() > MaxNameLength)
        return CAddPrePointDlg::tr("Preset name must not exceed 11 characters.");
    return {};
}

CAddPrePointDlg::CAddPrePointDlg(QWidget* pParent) : WYGUI::WyCustomDialog(OkCancel, pParent, CloseButton)
{
    QWidget* pForm = GetCentralWidget();
    pForm->setObjectName("CAddPrePointDlg");
    pForm->resize(455, 193);
    pForm->setWindowTitle("Form");

    auto* pOuter = new QVBoxLayout(pForm);
    pOuter->setObjectName("verticalLayout_2");
    pOuter->setSpacing(0);
    const QMargins margins = pOuter->contentsMargins();
    pOuter->setContentsMargins(32, margins.top(), 32, 9);
    // An equal stretch above and below the field keeps it in the middle.
    pOuter->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* pInner = new QVBoxLayout;
    pInner->setObjectName("verticalLayout");
    auto* pLabel = new WYGUI::WyTitleLabel(tr("Name"), pForm);
    pLabel->setObjectName("label");
    pLabel->setFixedHeight(20);
    pLabel->SetRequiredVisible(true);
    m_pLineEdit = new WYGUI::WyLineEdit(pForm);
    m_pLineEdit->setObjectName("lineEdit");
    m_pLineEdit->setFixedHeight(32);
    m_pLineEdit->setShowErrorHintPosition(WYGUI::HintPosition_e::Below);
    pInner->addWidget(pLabel);
    pInner->addWidget(m_pLineEdit);
    pOuter->addLayout(pInner);
    pOuter->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    setFixedSize(364, 204);
    // OK goes through the check instead of straight to accept; cancel needs none.
    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &CAddPrePointDlg::OnOk);
    connect(this, &WyCustomDialog::SignalCancelButtonClicked, this, &QDialog::reject);
}

// The text is not checked here, only on OK.
void CAddPrePointDlg::SetName(const QString& strName)
{
    m_pLineEdit->setText(strName);
}

QString CAddPrePointDlg::GetName() const
{
    return m_pLineEdit->text();
}

void CAddPrePointDlg::OnOk()
{
    const QString strError = CheckPresetName(GetName());
    if (strError.isEmpty())
        return accept();
    // The dialog stays open with the typed text, ready for correction.
    m_pLineEdit->setFocus();
    m_pLineEdit->showErrorHint(strError);
}

} // namespace MonitorUI
