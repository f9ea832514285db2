#include "WindowModule/BottomBar/LinkChannelWgt.h"

#include "widgets/WyGlobal.h"
#include "widgets/WyItemViews.h"

#include <QVBoxLayout>

namespace WindowModule {

namespace {
constexpr QSize DialogSize(200, 210);
constexpr QPoint OffsetFromBar(-150, -220);
constexpr int Margin = 4;
constexpr int ChannelCodeRole = Qt::UserRole + 1;
} // namespace

CLinkChannelWgt::CLinkChannelWgt(QWidget* pParent)
    : WyCustomDialog(NoButton, pParent), m_pModel(new QStandardItemModel(this))
{
    setObjectName("CLinkChannelWgt");
    SetTitle(tr("Linked Channels"));
    setFixedSize(DialogSize);

    auto* pTable = new WYGUI::WyTableView;
    pTable->setObjectName("m_LinkChnlTable");
    pTable->setModel(m_pModel);
    pTable->setHeaderHidden(true);
    pTable->SetDisplayBorder(false);
    connect(pTable, &WYGUI::WyTableView::SignalClicked, this, &CLinkChannelWgt::OnItemClicked);

    auto* pLayout = new QVBoxLayout(GetCentralWidget());
    pLayout->setContentsMargins(Margin, Margin, Margin, Margin);
    pLayout->addWidget(pTable);
}

void CLinkChannelWgt::SetChannelList(const std::vector<Channel>& channels)
{
    m_pModel->setRowCount(0);
    for (const auto& [strCode, strName] : channels) {
        auto* pItem = new QStandardItem(strName);
        pItem->setData(strCode, ChannelCodeRole);
        m_pModel->appendRow(pItem);
    }
}

int CLinkChannelWgt::ExecAbove(const QPoint& point)
{
    move(WYGUI::WyPoint::FitOnScreen({point + OffsetFromBar, size()}));
    return exec();
}

void CLinkChannelWgt::OnItemClicked(const QModelIndex& miItem)
{
    const QString strCode = miItem.data(ChannelCodeRole).toString();
    if (strCode.isEmpty())
        return;
    accept();
    emit sgnChnlSelectChange(strCode);
}

} // namespace WindowModule
