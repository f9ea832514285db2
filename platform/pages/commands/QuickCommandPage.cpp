#include "pages/commands/QuickCommandPage.h"

#include "api/MenuRight.h"
#include "facade/InterfaceSetManager.h"
#include "facade/PermissionManager.h"
#include "pages/commands/QuickCommandEditor.h"
#include "widgets/WyButtons.h"
#include "widgets/WyItemData.h"
#include "widgets/WyItemViews.h"
#include "widgets/WyMessageBox.h"

#include <QPointer>

using namespace Gatekit::CTesselModule;
using Gatekit::CGatekit;

namespace Pages {

MODULE_PAGE(CQuickCommandPage, "QuickCommandConfig")

CQuickCommandPage::CQuickCommandPage(const PageContext_t& context, QWidget* pParent)
    : CPage(context, pParent), m_pRows(new WYGUI::WyStandardItemModel(this)), m_pTable(new WYGUI::WyTableView(this))
{
    m_pRows->SetColumn(0, tr("Name"), 360);
    m_pRows->SetColumn(1, tr("Shortcut"), 200);
    m_pRows->SetColumn(2, tr("Actions"), 120);
    m_pTable->setModel(m_pRows);

    auto* pAdd = new WYGUI::WyPushButton(tr("Add"), this);
    auto* pEdit = new WYGUI::WySubPushButton(tr("Edit"), this);
    auto* pDelete = new WYGUI::WySubPushButton(tr("Delete"), this);
    LayOutWithHeading(m_pTable, {pAdd, pEdit, pDelete});
    connect(pAdd, &QPushButton::clicked, this, [this] { Edit({}); });
    connect(pEdit, &QPushButton::clicked, this, &CQuickCommandPage::EditCurrent);
    connect(pDelete, &QPushButton::clicked, this, &CQuickCommandPage::DeleteCurrent);

    const bool bMayChange = Vicore::CPermissionManager::Instance().IsMenuFunctionExist(MenuRight::QuickCommandConfig);
    const auto updateButtons = [=](const QModelIndex& current) {
        pAdd->setEnabled(bMayChange);
        pEdit->setEnabled(bMayChange && current.isValid());
        pDelete->setEnabled(bMayChange && current.isValid());
    };
    updateButtons({});
    connect(m_pTable->selectionModel(), &QItemSelectionModel::currentChanged, this, updateButtons);
    connect(m_pTable, &QAbstractItemView::doubleClicked, pEdit, &QPushButton::click);
}

void CQuickCommandPage::ShowPage(const QString&, const QString&, const QVariant&)
{
    QMetaObject::invokeMethod(this, &CQuickCommandPage::Reload, Qt::QueuedConnection);
}

void CQuickCommandPage::Reload()
{
    const QPointer self(this);
    std::vector<Gatekit::QuickCommand> vecCommands;
    CGatekit::GetInstance().ExecuteFuncs(PacketGetQuickCommands({}), ParseGetQuickCommands(vecCommands),
                                         tr("Failed to get the quick command"));
    if (!self)
        return;

    m_vecCommands = std::move(vecCommands);
    m_pTable->setCurrentIndex({});
    m_pRows->setRowCount(0);
    for (const Gatekit::QuickCommand& command : m_vecCommands) {
        m_pRows->appendRow(
            {new QStandardItem(QString::fromStdString(command.strName)),
             new QStandardItem(command.bShortcutEnabled ? QString::fromStdString(command.strShortcut) : QString()),
             new QStandardItem(QString::number(command.vecActions.size()))});
    }
}

void CQuickCommandPage::Edit(const Gatekit::QuickCommand& command)
{
    auto* pEditor = new CQuickCommandEditor(command, Vicore::GetGroup(Facade()).get(), this);
    pEditor->setAttribute(Qt::WA_DeleteOnClose);
    connect(pEditor, &QDialog::accepted, this, &CQuickCommandPage::Reload, Qt::QueuedConnection);
    pEditor->open();
}

void CQuickCommandPage::EditCurrent()
{
    if (m_pTable->currentIndex().isValid())
        Edit(m_vecCommands.at(m_pTable->currentIndex().row()));
}

void CQuickCommandPage::DeleteCurrent()
{
    if (!m_pTable->currentIndex().isValid())
        return;
    const Gatekit::QuickCommand command = m_vecCommands.at(m_pTable->currentIndex().row());
    const QPointer self(this);
    if (WYGUI::WyMessageBox::Confirm(
            window(), tr("Prompt Message"),
            tr("Delete the quick command \"%1\"?").arg(QString::fromStdString(command.strName))))
        CGatekit::GetInstance().ExecuteFuncs(PacketDeleteQuickCommand(command.strId));
    if (self)
        Reload();
}

} // namespace Pages
