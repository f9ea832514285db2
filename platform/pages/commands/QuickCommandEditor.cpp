#include "pages/commands/QuickCommandEditor.h"

#include "api/MenuRight.h"
#include "api/group/GroupManager.h"
#include "widgets/WyComboBox.h"
#include "widgets/WyLineEdit.h"

#include <QFormLayout>
#include <QListWidget>
#include <QPointer>

using Gatekit::QuickAction_t;
using GroupLogical::ChannelKind_e;

namespace Pages {

CQuickCommandEditor::CQuickCommandEditor(const Gatekit::QuickCommand& command, const GroupLogical::IGroup* pGroup,
                                         QWidget* pParent)
    : WyCustomDialog(OkCancel, pParent),
      m_command(command),
      m_pName(new WYGUI::WyLineEdit),
      m_pShortcut(new WYGUI::WyComboBox),
      m_pActions(new QListWidget)
{
    constexpr int MaxNameLength = 50;
    SetTitle(command.strId.empty() ? tr("Add Quick Command") : tr("Edit Quick Command"));
    resize(520, 520);

    m_pName->setObjectName("leCommandName");
    m_pName->setMaxLength(MaxNameLength);
    m_pName->setText(QString::fromStdString(command.strName));
    OfferShortcuts();
    OfferActions(pGroup);

    auto* pForm = new QFormLayout(GetCentralWidget());
    pForm->setContentsMargins(24, 20, 24, 8);
    pForm->setSpacing(20);
    pForm->addRow(tr("Name"), m_pName);
    pForm->addRow(tr("Shortcut"), m_pShortcut);
    pForm->addRow(tr("Actions"), m_pActions);
    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &CQuickCommandEditor::Save);
}

void CQuickCommandEditor::OfferShortcuts()
{
    m_pShortcut->addItem(tr("None"));
    for (const QString strModifier : {"Ctrl+", "Shift+"}) {
        for (int iDigit = 1; iDigit <= 9; ++iDigit)
            m_pShortcut->addItem(strModifier + QString::number(iDigit));
        for (int iFunctionKey = 1; iFunctionKey <= 12; ++iFunctionKey)
            m_pShortcut->addItem(strModifier + 'F' + QString::number(iFunctionKey));
    }
    if (m_command.bShortcutEnabled) {
        const QString strShortcut = QString::fromStdString(m_command.strShortcut);
        if (m_pShortcut->findText(strShortcut) < 0)
            m_pShortcut->addItem(strShortcut);
        m_pShortcut->setCurrentText(strShortcut);
    }
}

/// Takes the actions that it offers out of the command. What is left, this user cannot see, and it stays as it is.
void CQuickCommandEditor::OfferActions(const GroupLogical::IGroup* pGroup)
{
    OfferAction(tr("Open the Monitoring Center"),
                {QuickAction_t::Kind_e::OpenModule, "MonitorCenter1", MenuRight::MonitorCenter});
    if (!pGroup)
        return;

    for (const GroupLogical::DeviceInfo_t& device : pGroup->GetDevicesByTypes({})) {
        GroupLogical::DeviceChannels_t channels;
        pGroup->QueryDeviceInfo(device.strId, channels);
        for (const GroupLogical::ChannelInfo_t& channel : channels.vecChannels) {
            if (channel.eKind != ChannelKind_e::AlarmOutput && channel.eKind != ChannelKind_e::AudioLight)
                continue;
            const auto eKind = channel.eKind == ChannelKind_e::AlarmOutput ? QuickAction_t::Kind_e::AlarmOutput
                                                                           : QuickAction_t::Kind_e::AudioLight;
            const QString strName = QString::fromStdString(channel.strName);
            OfferAction(tr("Switch on: %1").arg(strName), {eKind, channel.strId, {}, true});
            OfferAction(tr("Switch off: %1").arg(strName), {eKind, channel.strId, {}, false});
        }
    }
}

void CQuickCommandEditor::OfferAction(const QString& strText, const QuickAction_t& action)
{
    std::vector<QuickAction_t>& actions = m_command.vecActions;
    const auto taken = std::remove_if(actions.begin(), actions.end(), [&](const QuickAction_t& other) {
        return other.eKind == action.eKind && other.strTarget == action.strTarget && other.bOn == action.bOn;
    });
    // A row as high as the other controls, so that its check box is whole and easy to hit.
    constexpr int RowHeight = 32;
    auto* pItem = new QListWidgetItem(strText, m_pActions);
    pItem->setCheckState(taken == actions.end() ? Qt::Unchecked : Qt::Checked);
    pItem->setSizeHint({0, RowHeight});
    actions.erase(taken, actions.end());
    m_vecOffered.push_back(action);
}

void CQuickCommandEditor::Save()
{
    if (m_pName->text().trimmed().isEmpty())
        return m_pName->showErrorHint(tr("Please enter a name."));

    Gatekit::QuickCommand command = m_command;
    command.strName = m_pName->text().toStdString();
    command.bShortcutEnabled = m_pShortcut->currentIndex() > 0;
    if (command.bShortcutEnabled)
        command.strShortcut = m_pShortcut->currentText().toStdString();
    for (int iRow = 0; iRow < m_pActions->count(); ++iRow) {
        if (m_pActions->item(iRow)->checkState() == Qt::Checked)
            command.vecActions.push_back(m_vecOffered[iRow]);
    }

    const QPointer self(this);
    const Gatekit::Request_t request = Gatekit::CTesselModule::PacketSaveQuickCommand(command);
    if (Gatekit::CGatekit::GetInstance().ExecuteFuncs(request, {}, tr("Failed to save.")) == 0 && self)
        accept();
}

} // namespace Pages
