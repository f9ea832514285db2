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

void CLinkChannelWgt::UpdateChannelList()
{
    ClearChannelList();
    for (const auto& [strCode, strName] : m_channels) {
        auto* pItem = new QStandardItem(strName);
        pItem->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pItem->setData(strCode, ChannelCodeRole);
        m_pModel->appendRow(pItem);
    }
}

void CLinkChannelWgt::ClearChannelList()
{
    m_pModel->setRowCount(0);
}

int CLinkChannelWgt::ExecAbove(const QPoint& point)
{
    move(WYGUI::WyPoint::FitOnScreen({point + OffsetFromBar, size()}));
    return exec();
}

void CLinkChannelWgt::OnItemClicked(const QModelIndex& miItem)
{
    // The row's place in the kept list names the channel, whatever the view shows.
    const int iRow = miItem.row();
    if (!miItem.isValid() || iRow >= int(m_channels.size()))
        return;
    const QString strCode = m_channels[iRow].first;
    accept();
    emit sgnChnlSelectChange(strCode);
}

} // namespace WindowModule
