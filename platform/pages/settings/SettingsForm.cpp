/*
 * Lays out settings as titled boxes of rows and keeps every control in step with the stored
 * configuration. Each Add method creates a control, hands AddRow a function that loads its value,
 * and then connects its change signal to the setting's set function. The result of set goes to
 * OnChanged, which reports a failure and reloads all rows. Showing the form reloads them too, so
 * controls hold no real values before that. A section must be added before the first row.
 */
#include "pages/settings/SettingsForm.h"

#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyComboBox.h"
#include "widgets/WyFolderDialog.h"
#include "widgets/WyLabels.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WySpinBox.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QPointer>

namespace Pages {
namespace {

constexpr int FormWidth = 760;
constexpr int RowHeight = 52;
constexpr QSize ControlSize(280, 32);

} // namespace

CSettingsForm::CSettingsForm(QWidget* parent) : QWidget(parent), m_pSections(new QVBoxLayout(this))
{
    m_pSections->setContentsMargins(0, 0, 0, 0);
    m_pSections->setSpacing(8);
    m_pSections->setAlignment(Qt::AlignTop);
    setMaximumWidth(FormWidth);
    setObjectName("CSettingsForm");
    RMX::ApplyStyleSheet(this, "Pages");
}

void CSettingsForm::AddSection(const QString& strTitle)
{
    // m_pRows is null until the first section exists, so the extra space goes between sections and
    // not above the first.
    if (m_pRows)
        m_pSections->addSpacing(12);
    auto* pTitle = new QLabel(strTitle, this);
    pTitle->setProperty("role", "caption");
    auto* pBox = new QFrame(this);
    pBox->setObjectName("section");
    // From here on rows go into this box. Earlier sections cannot be extended any more.
    m_pRows = new QVBoxLayout(pBox);
    m_pRows->setContentsMargins(16, 0, 16, 0);
    m_pRows->setSpacing(0);
    m_pSections->addWidget(pTitle);
    m_pSections->addWidget(pBox);
}

void CSettingsForm::AddRow(const char* pszName, const QString& strLabel, QWidget* pControl, std::function<void()> load)
{
    auto* pRow = new QFrame(this);
    // Has to be asked before the row is added below, since the layout is no longer empty
    // afterwards.
    pRow->setObjectName(m_pRows->isEmpty() ? "firstRow" : "row");
    pRow->setFixedHeight(RowHeight);
    auto* pLayout = new QHBoxLayout(pRow);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(new QLabel(strLabel, pRow), 1);
    pLayout->addWidget(pControl);
    m_pRows->addWidget(pRow);

    pControl->setObjectName(pszName);
    pControl->setAccessibleName(strLabel);
    m_loaders.emplace_back([pControl, load = std::move(load)] {
        // Without the blocker, loading a value would look like a change by the user: it would be
        // stored again, and OnChanged would start another load from within this one.
        const QSignalBlocker quiet(pControl);
        load();
    });
}

void CSettingsForm::AddSwitch(const char* pszName, const QString& strLabel, const Setting_t<bool>& setting)
{
    auto* pSwitch = new WYGUI::WySwitchButton(this);
    AddRow(pszName, strLabel, pSwitch, [=] { pSwitch->setChecked(setting.get()); });
    connect(pSwitch, &QAbstractButton::toggled, this, [=](bool bOn) { OnChanged(setting.set(bOn)); });
}

void CSettingsForm::AddNumber(const char* pszName, const QString& strLabel, const Setting_t<int>& setting, int iMin,
                              int iMax, const QString& strUnit)
{
    auto* pNumber = new WYGUI::WySpinBox(this);
    pNumber->setFixedSize(ControlSize);
    pNumber->setRange(iMin, iMax);
    pNumber->setSuffix(strUnit.isEmpty() ? QString() : ' ' + strUnit);
    // A typed number is reported when the entry is finished. Otherwise typing 120 would store 1,
    // then 12, then 120.
    pNumber->setKeyboardTracking(false);
    // The spin box limits what it is given: a stored 0 in a row from 1 to 240 shows as 1, and as
    // signals are blocked, the stored value stays 0.
    AddRow(pszName, strLabel, pNumber, [=] { pNumber->setValue(setting.get()); });
    connect(pNumber, qOverload<int>(&QSpinBox::valueChanged), this,
            [=](int iValue) { OnChanged(setting.set(iValue)); });
}

void CSettingsForm::AddChoice(const char* pszName, const QString& strLabel, const Setting_t<int>& setting,
                              const Choices& choices)
{
    auto* pBox = new WYGUI::WyComboBox(this);
    pBox->setFixedSize(ControlSize);
    for (const auto& [strText, value] : choices)
        pBox->addItem(strText, value);
    // A stored value that is not among the choices gives index -1, which leaves the box without a
    // selection instead of showing a wrong one.
    AddRow(pszName, strLabel, pBox, [=] { pBox->setCurrentIndex(pBox->findData(setting.get())); });
    connect(pBox, &QComboBox::currentTextChanged, this, [=] { OnChanged(setting.set(pBox->currentData().toInt())); });
}

void CSettingsForm::AddTextChoice(const char* pszName, const QString& strLabel, const Setting_t<std::string>& setting,
                                  const QStringList& texts)
{
    auto* pBox = new WYGUI::WyComboBox(this);
    pBox->setFixedSize(ControlSize);
    pBox->addItems(texts);
    AddRow(pszName, strLabel, pBox, [=] { pBox->setCurrentIndex(pBox->findText(setting.get().c_str())); });
    connect(pBox, &QComboBox::currentTextChanged, this,
            [=](const QString& strText) { OnChanged(setting.set(strText.toStdString())); });
}

void CSettingsForm::AddFolder(const char* pszName, const QString& strLabel, const Setting_t<std::string>& setting)
{
    auto* pControl = new QWidget(this);
    // Wider than the other controls to make room for a path: 760 * 2 / 3 gives 506 pixels.
    pControl->setFixedWidth(FormWidth * 2 / 3);
    auto* pPath = new WYGUI::WyElidedLabel(pControl);
    pPath->setProperty("role", "caption");
    pPath->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* pBrowse = new WYGUI::WySubPushButton(tr("Browse"), pControl);
    auto* pLayout = new QHBoxLayout(pControl);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(12);
    pLayout->addWidget(pPath, 1);
    pLayout->addWidget(pBrowse);
    AddRow(pszName, strLabel, pControl, [=] { pPath->setText(QString::fromStdString(setting.get())); });

    connect(pBrowse, &QPushButton::clicked, this, [=] {
        WYGUI::WyFolderDialog::Choose(this, strLabel, pPath->text(), [=](const QString& strFolder) {
            // For a folder that cannot be written to, set is not called at all, and the user gets
            // the same message as for a failed save. The label changes only through the reload in
            // OnChanged, so it shows the stored path.
            OnChanged(QFileInfo(strFolder).isWritable() && setting.set(strFolder.toStdString()));
        });
    });
}

void CSettingsForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Load();
}

// Reloads after success as well, so the controls show what the configuration now holds rather than
// what was entered. After a failure the same reload puts the old value back.
void CSettingsForm::OnChanged(bool bStored)
{
    if (!bStored)
        WYGUI::WyMessageNotify::Instance().AddErrorNotification(tr("Failed to save the setting."));
    Load();
}

void CSettingsForm::Load()
{
    for (const auto& load : m_loaders)
        load();
}

} // namespace Pages
