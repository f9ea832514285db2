/*
 * Offers a list of channels in a small dialog and reports the code of the one clicked. The kept
 * list fills the model through UpdateChannelList, and the table shows that model through the
 * proxy. A caller sets the list, updates the rows, marks the current one and then calls ExecAbove.
 * A click goes back from the row number to the kept list, so the list and the rows must have the
 * same order.
 */
#include "WindowModule/BottomBar/LinkChannelWgt.h"

#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyItemData.h"
#include "widgets/WyItemViews.h"

#include <QPointer>

#include <QVBoxLayout>

namespace WindowModule {

namespace {

constexpr QSize DialogSize(190, 160);
constexpr QSize FormSize(200, 180);
constexpr QSize FormMinimum(190, 160);
constexpr QSize TableSize(190, 160);
constexpr QPoint OffsetFromBar(-150, -220);
constexpr int ChannelCodeRole = Qt::UserRole + 1;
constexpr int FilterRole = Qt::UserRole + 100;

QVBoxLayout* PlainColumn(QWidget* pOwner, const char* szName)
{
    auto* pLayout = new QVBoxLayout(pOwner);
    pLayout->setObjectName(szName);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    return pLayout;
}

} // namespace

CLinkChannelWgt::CLinkChannelWgt(QWidget* pParent)
    : WyCustomDialog(NoButton, pParent),
      m_pModel(new QStandardItemModel(0, 1)),
      m_pProxy(new WYGUI::WySortFilterProxyModel)
{
    SetTitle(tr("Linked Channels"));
    m_pModel->setSortRole(Qt::DisplayRole);
    m_pProxy->setSourceModel(m_pModel);
    m_pProxy->setFilterRole(FilterRole);

    QWidget* pForm = GetCentralWidget();
    pForm->resize(FormSize);
    pForm->setMinimumSize(FormMinimum);
    pForm->setMaximumSize(FormSize);
    auto* pOuter = new QWidget;
    pOuter->setObjectName("widget");
    PlainColumn(pForm, "verticalLayout_2")->addWidget(pOuter);
    auto* pInner = new QWidget;
    pInner->setObjectName("widget_2");
    PlainColumn(pOuter, "verticalLayout_3")->addWidget(pInner);

    auto* pTable = new WYGUI::WyTableView;
    pTable->setObjectName("m_LinkChnlTable");
    pTable->setFixedSize(TableSize);
    pTable->setModel(m_pProxy);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setHeaderHidden(true);
    pTable->SetDisplayBorder(false);
    connect(pTable, &WYGUI::WyTableView::SignalClicked, this, &CLinkChannelWgt::OnItemClicked);
    PlainColumn(pInner, "verticalLayout")->addWidget(pTable);

    resize(DialogSize);
    setObjectName("CLinkChannelWgt");
    RMX::ApplyStyleSheet(this, "WindowModule");
}

// Both models were made without a parent, so they are deleted here; the proxy goes first because
// it reads from the other.
CLinkChannelWgt::~CLinkChannelWgt()
{
    // The view goes with the dialog; the models after it.
    delete m_pProxy;
    delete m_pModel;
}

void CLinkChannelWgt::UpdateChannelList()
{
    // Without this a second call would append the channels again below the old rows.
    ClearChannelList();
    for (const auto& [strCode, strName] : m_channels) {
        auto* pItem = new QStandardItem(strName);
        pItem->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pItem->setData(strCode, ChannelCodeRole);
        m_pModel->appendRow(pItem);
    }
}

// Empties the rows and leaves m_channels as it is, so the next UpdateChannelList brings them back.
void CLinkChannelWgt::ClearChannelList()
{
    m_pModel->setRowCount(0);
}

void CLinkChannelWgt::UpdateCurrentIndex(int iIndex)
{
    // The name has to match the one set in the constructor, or no table is found.
    auto* pTable = findChild<WYGUI::WyTableView*>("m_LinkChnlTable");
    // iIndex counts rows of the source model, while the view needs an index of the proxy.
    const QModelIndex row = m_pProxy->mapFromSource(m_pModel->index(iIndex, 0));
    pTable->selectionModel()->clearSelection();
    pTable->setCurrentIndex(row);
}

int CLinkChannelWgt::ExecAbove(const QPoint& point)
{
    // A point of (1000, 900) asks for a top-left corner of (850, 680) before the fit to the
    // screen.
    move(WYGUI::WyPoint::FitOnScreen({point + OffsetFromBar, size()}));
    return exec();
}

void CLinkChannelWgt::OnItemClicked(const QModelIndex& miItem)
{
    // The row's place in the kept list names the channel, whatever the view shows.
    const int iRow = miItem.row();
    // SetChannelList can shorten the kept list while the old rows still show; the bound keeps a
    // click on a surplus row from reading past its end.
    if (!miItem.isValid() || iRow >= int(m_channels.size()))
        return;
    // A slot connected to the signal may delete the dialog, so the pointer is checked before hide
    // touches it.
    const QPointer<CLinkChannelWgt> self(this);
    emit sgnChnlSelectChange(m_channels[iRow].first);
    if (self)
        hide();
}

} // namespace WindowModule
