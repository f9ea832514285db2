#include "Corvane/LinkBusiness/AlarmLink/Control/TemporaryDisarmDlg.h"

#include "api/MenuRight.h"
#include "facade/PermissionManager.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyLayouts.h"
#include "widgets/WyLineEdit.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WySpinBox.h"
#include "widgets/WyTextEdit.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace EventCenterUI {

using namespace AlarmLogical;

namespace {

constexpr int RemarkLimit = 255;
constexpr auto RemarkPattern = "^[^<>]*$";
constexpr int PeriodModeId = -2; ///< the first button of the mode group

struct Unit_t
{
    const char* pszText;
    DisarmUnit_e eUnit;
    int iLargest; ///< seven days
};

constexpr Unit_t Units[] = {
    {QT_TRANSLATE_NOOP("EventCenterUI::QTemporaryDisarmDlg", "Minute"), DisarmUnit_e::Minute, 10080},
    {QT_TRANSLATE_NOOP("EventCenterUI::QTemporaryDisarmDlg", "Hour"), DisarmUnit_e::Hour, 168},
    {QT_TRANSLATE_NOOP("EventCenterUI::QTemporaryDisarmDlg", "Day"), DisarmUnit_e::Day, 7},
};

QString Form(const char* pszText)
{
    return QCoreApplication::translate("QTemporaryDisarmDlg", pszText);
}

QString Message(const char* pszText)
{
    return QCoreApplication::translate("EventCenterUI::QTemporaryDisarmDlg", pszText);
}

QLabel* NewLabel(const char* pszName, const QString& strText, int iHeight, const char* pszRole = nullptr)
{
    auto* pLabel = new QLabel(strText);
    pLabel->setObjectName(pszName);
    pLabel->setFixedHeight(iHeight);
    if (pszRole)
        pLabel->setProperty("role", pszRole);
    return pLabel;
}

/// A widget followed by an expanding spacer.
QHBoxLayout* RowOf(const char* pszName, QWidget* pWidget)
{
    auto* pRow = WYGUI::NewLayout<QHBoxLayout>(pszName, 6);
    pRow->addWidget(pWidget);
    pRow->addStretch();
    return pRow;
}

} // namespace

QString CheckDisarmEndTime(const QDateTime& end, const QDateTime& now)
{
    if (end < now)
        return Message(QT_TRANSLATE_NOOP("EventCenterUI::QTemporaryDisarmDlg",
                                         "The disarming time must not be earlier than the current time."));
    if (end > now.addDays(MaxDisarmDays))
        return Message(QT_TRANSLATE_NOOP("EventCenterUI::QTemporaryDisarmDlg",
                                         "Disarming can be set to last up to %1 days."))
            .arg(MaxDisarmDays);
    return {};
}

QTemporaryDisarmDlg::QTemporaryDisarmDlg(QWidget* parent) : WyCustomDialog(OkCancel, parent)
{
    BuildForm();
    SetTitle(Message(QT_TRANSLATE_NOOP("EventCenterUI::QTemporaryDisarmDlg", "Temporarily Disarm")));
    GetCentralWidget()->setFixedSize(484, 462);
    InitControls();
    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &QTemporaryDisarmDlg::OnBtnOK);
    connect(this, &WyCustomDialog::SignalCancelButtonClicked, this, &QTemporaryDisarmDlg::OnBtnCancel);
    connect(m_pModeGroup, &QButtonGroup::idClicked, this, &QTemporaryDisarmDlg::OnRadioBtnClicked);
    setObjectName("QTemporaryDisarmDlg");
    RMX::ApplyStyleSheet(this, "EventCenterUI");
}

QTemporaryDisarmDlg::~QTemporaryDisarmDlg() = default;

void QTemporaryDisarmDlg::BuildForm()
{
    QWidget* pCentral = GetCentralWidget();
    auto* pRows = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_5", 20, {}, pCentral);
    pRows->setContentsMargins(32, 20, 32, 20);

    // Disarming type
    m_pTypeArea = new QWidget(pCentral);
    m_pTypeArea->setObjectName("wgtMode_2");
    auto* pType = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_9", 10, {}, m_pTypeArea);
    pType->addWidget(
        NewLabel("label_4", Form(QT_TRANSLATE_NOOP("QTemporaryDisarmDlg", "Disarming Type")), 20, "title"));
    auto* pTypeChoices = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_8", 12);
    const auto addType = [&](const char* pszBlock, const char* pszRadio, const QString& strText, const char* pszRow,
                             const char* pszHint, const QString& strHint) {
        auto* pBlock = WYGUI::NewLayout<QVBoxLayout>(pszBlock, 4);
        auto* pRadio = new WYGUI::WyRadioButton(strText);
        pRadio->setObjectName(pszRadio);
        pRadio->setFixedHeight(20);
        pBlock->addWidget(pRadio);
        auto* pHintRow = WYGUI::NewLayout<QHBoxLayout>(pszRow, 6);
        pHintRow->addSpacing(20);
        pHintRow->addWidget(NewLabel(pszHint, strHint, 16, "aside"));
        pBlock->addLayout(pHintRow);
        pTypeChoices->addLayout(pBlock);
        return pRadio;
    };
    m_pRadioDisable = addType(
        "verticalLayout_6", "radioBtnDisable", Form(QT_TRANSLATE_NOOP("QTemporaryDisarmDlg", "Disable")),
        "horizontalLayout_4", "label_5",
        Form(QT_TRANSLATE_NOOP("QTemporaryDisarmDlg", "If you disable the alarm, all the users will not receive it.")));
    m_pRadioBlock =
        addType("verticalLayout_7", "radioBtnBlock", Form(QT_TRANSLATE_NOOP("QTemporaryDisarmDlg", "Ignore")),
                "horizontalLayout_5", "label_6",
                Form(QT_TRANSLATE_NOOP("QTemporaryDisarmDlg", "If you ignore the alarm, you will not receive it.")));
    pType->addLayout(pTypeChoices);
    pRows->addLayout(RowOf("horizontalLayout_3", m_pTypeArea));

    // Disarming mode
    auto* pModeArea = new QWidget(pCentral);
    pModeArea->setObjectName("wgtMode");
    auto* pMode = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_2", 10, {}, pModeArea);
    pMode->addWidget(
        NewLabel("label_2", Form(QT_TRANSLATE_NOOP("QTemporaryDisarmDlg", "Disarming Mode")), 20, "title"));
    auto* pModeChoices = WYGUI::NewLayout<QVBoxLayout>("verticalLayout", 12);
    m_pRadioSomeTime = new WYGUI::WyRadioButton(Form(QT_TRANSLATE_NOOP("QTemporaryDisarmDlg", "Disarm for a Period")));
    m_pRadioSomeTime->setObjectName("radioBtnSomeTime");
    m_pRadioUntilTime =
        new WYGUI::WyRadioButton(Form(QT_TRANSLATE_NOOP("QTemporaryDisarmDlg", "Disarm Until a Set Time")));
    m_pRadioUntilTime->setObjectName("radioBtnUntilTime");
    for (WYGUI::WyRadioButton* pRadio : {m_pRadioSomeTime, m_pRadioUntilTime}) {
        pRadio->setFixedHeight(20);
        pModeChoices->addWidget(pRadio);
    }
    pMode->addLayout(pModeChoices);
    pRows->addLayout(RowOf("horizontalLayout", pModeArea));

    // Period or end
    auto* pTimeArea = new QWidget(pCentral);
    pTimeArea->setObjectName("wgtDisarmTime");
    auto* pTime = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_3", 4, {}, pTimeArea);
    pTime->addWidget(
        NewLabel("label_3", Form(QT_TRANSLATE_NOOP("QTemporaryDisarmDlg", "Disarming Period")), 20, "title"));
    m_pDisarmTime = new WYGUI::WyNumberLineEdit(pTimeArea);
    m_pDisarmTime->setObjectName("ldDisarmTime");
    m_pDisarmTime->setFixedSize(150, 32);
    pTime->addWidget(m_pDisarmTime);
    m_pDisarmDateTime = new WYGUI::WyDateTimeEdit(pTimeArea);
    m_pDisarmDateTime->setObjectName("dtDisarmTime");
    m_pDisarmDateTime->setFixedSize(300, 32);
    m_pDisarmDateTime->setCalendarPopup(true);
    pTime->addWidget(m_pDisarmDateTime);
    pRows->addLayout(RowOf("horizontalLayout_2", pTimeArea));

    // Remark
    auto* pRemarkArea = new QWidget(pCentral);
    pRemarkArea->setObjectName("wgtRemark");
    auto* pRemark = WYGUI::NewLayout<QVBoxLayout>("verticalLayout_4", 4, {}, pRemarkArea);
    pRemark->addWidget(NewLabel("label", Form(QT_TRANSLATE_NOOP("QTemporaryDisarmDlg", "Remark")), 20, "title"));
    m_pRemark = new WYGUI::WyTextEdit(pRemarkArea);
    m_pRemark->setObjectName("textEditRemark");
    m_pRemark->setFixedSize(420, 72);
    m_pRemark->setAcceptRichText(false);
    pRemark->addWidget(m_pRemark);
    pRows->addWidget(pRemarkArea);

    m_pTypeGroup = new QButtonGroup(this);
    m_pTypeGroup->setObjectName("btnGroupDisarmType");
    m_pTypeGroup->addButton(m_pRadioDisable);
    m_pTypeGroup->addButton(m_pRadioBlock);
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setObjectName("btnGroupDisarmMode");
    m_pModeGroup->addButton(m_pRadioSomeTime);
    m_pModeGroup->addButton(m_pRadioUntilTime);
}

void QTemporaryDisarmDlg::InitControls()
{
    m_pRadioDisable->setChecked(true);
    m_pRadioSomeTime->setChecked(true);
    m_pDisarmTime->show();
    m_pDisarmDateTime->hide();
    m_pDisarmDateTime->setDisplayFormat("yyyy-MM-dd hh:mm:ss");
    m_pRemark->clear();
    m_pRemark->setRegExpValidator(
        RemarkPattern,
        Message(QT_TRANSLATE_NOOP("EventCenterUI::QTemporaryDisarmDlg", "Special characters < or > are not allowed.")));
    m_pRemark->setLimitText(RemarkLimit, Message(QT_TRANSLATE_NOOP("EventCenterUI::QTemporaryDisarmDlg",
                                                                   "Remark must not exceed %1 characters."))
                                             .arg(RemarkLimit));
    ResetControls();
    connect(m_pDisarmTime, &WYGUI::WyNumberLineEdit::sgnCurrentIndexChanged, this,
            &QTemporaryDisarmDlg::OnCurrentIndexChanged);
}

void QTemporaryDisarmDlg::ResetControls()
{
    QStringList texts;
    QList<int> values;
    for (const Unit_t& unit : Units) {
        texts << Message(unit.pszText);
        values << int(unit.eUnit);
    }
    const QSignalBlocker blocker(m_pDisarmTime);
    m_pDisarmTime->setUnits(texts, values);
    m_pDisarmTime->setText("1");
    m_pDisarmTime->setRange(1, Units[0].iLargest);
}

void QTemporaryDisarmDlg::InitDialog(int iRightScope)
{
    m_iRightScope = iRightScope;
    m_pRadioDisable->setChecked(true);
    m_pRadioSomeTime->setChecked(true);
    m_pDisarmTime->show();
    m_pDisarmDateTime->hide();
    m_pRemark->clear();
    m_pRemark->hideErrorHint();
    ResetControls();

    const auto& permissions = Vicore::CPermissionManager::Instance();
    const bool bMayDisable = permissions.IsMenuFunctionExist(MenuRight::DisableAlarm, m_iRightScope);
    const bool bMayIgnore = permissions.IsMenuFunctionExist(MenuRight::IgnoreAlarm, m_iRightScope);
    if (bMayDisable && bMayIgnore) {
        m_pTypeArea->setEnabled(true);
    } else if (bMayDisable) {
        m_pRadioDisable->setChecked(true);
        m_pTypeArea->setEnabled(false);
    } else if (bMayIgnore) {
        m_pRadioBlock->setChecked(true);
        m_pTypeArea->setEnabled(false);
    }
}

void QTemporaryDisarmDlg::OnRadioBtnClicked(int iIndex)
{
    if (iIndex == PeriodModeId) {
        m_pDisarmTime->setText("1");
        m_pDisarmTime->show();
        m_pDisarmDateTime->hide();
        return;
    }
    m_pDisarmTime->hide();
    m_pDisarmDateTime->show();
    m_pDisarmDateTime->SetCurTime(QDateTime::currentDateTime());
}

void QTemporaryDisarmDlg::OnCurrentIndexChanged(int iIndex)
{
    m_pDisarmTime->setText("1");
    if (iIndex >= 0 && iIndex < int(std::size(Units)))
        m_pDisarmTime->setRange(1, Units[iIndex].iLargest);
}

void QTemporaryDisarmDlg::OnBtnOK()
{
    BlockAlarmParam_t param;
    param.strRemark = m_pRemark->toPlainText().toUtf8().toStdString();
    param.eType = m_pRadioDisable->isChecked() ? DisarmType_e::Disable : DisarmType_e::Ignore;
    if (m_pRadioSomeTime->isChecked()) {
        param.eMode = DisarmMode_e::ForPeriod;
        param.uPeriod = m_pDisarmTime->text().toUInt();
        param.eUnit = DisarmUnit_e(m_pDisarmTime->getCurrentValue());
    } else {
        param.eMode = DisarmMode_e::UntilTime;
        const QDateTime end = m_pDisarmDateTime->dateTime();
        if (const QString strProblem = CheckDisarmEndTime(end, QDateTime::currentDateTime()); !strProblem.isEmpty())
            return WYGUI::WyMessageNotify::Instance().AddTextNotification(strProblem);
        param.llEndTime = end.toSecsSinceEpoch();
    }

    if (param.strRemark.size() > std::size_t(RemarkLimit)) {
        m_pRemark->showErrorHint(
            Message(QT_TRANSLATE_NOOP("EventCenterUI::QTemporaryDisarmDlg", "Remark must not exceed %1 characters."))
                .arg(RemarkLimit));
        return m_pRemark->setFocus();
    }
    if (m_pRemark->errorState()) {
        m_pRemark->showErrorHint(Message(
            QT_TRANSLATE_NOOP("EventCenterUI::QTemporaryDisarmDlg", "Special characters < or > are not allowed.")));
        return m_pRemark->setFocus();
    }
    emit SignalBlockAlarm(param);
    accept();
}

void QTemporaryDisarmDlg::OnBtnCancel()
{
    InitDialog(m_iRightScope);
    reject();
}

void QTemporaryDisarmDlg::OnCloseBtmClicked()
{
    WyCustomDialog::OnCloseBtmClicked();
    InitDialog(m_iRightScope);
    reject();
}

} // namespace EventCenterUI
