/*
 * Fills a card with a threshold and a stay count above a table that has one row per channel,
 * naming the channel and its rules. The constructor builds the labels, the table and its model
 * once; SetAlarmRuleInfo then empties the model and fills it anew for each record. While filling,
 * it notes in m_bFlagged whether a channel is an exception, and FitNameColumns reads that flag to
 * know how much room the two name columns share. The fit runs after each fill and again on each
 * resize, since either can change the result.
 */
#include "MonitorUI/UI/EventInfoView/Cards/AlarmRuleInfo.h"

#include "api/alarm/AlarmRecords.h"
#include "widgets/Skin.h"
#include "widgets/WyItemData.h"
#include "widgets/WyItemViews.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <algorithm>

namespace MonitorUI {

namespace {

// ColumnCount is no column but the size of the arrays and of the model, so a new column goes
// before it.
enum Column_e { StatusColumn, ChannelColumn, RuleColumn, ColumnCount };

constexpr auto RuleSkinFolder = "MonitorUI/EventInfoView/CAlarmRuleInfo";
constexpr QSize DesignSize{400, 300};
constexpr int Spacing = 6;
constexpr int TopMargin = 20;
constexpr int FigureMinimumWidth = 100;
// The status width of 60 is also the difference between the two rooms below, 130 and 70, so these
// change together. The widths of the name columns last only until FitNameColumns sets them.
constexpr int ColumnWidths[ColumnCount] = {60, 200, 200};
/// What the other columns leave for the two names, with the status column shown and hidden.
constexpr int FlaggedColumnsRoom = 130;
constexpr int PlainColumnsRoom = 70;

} // namespace

CAlarmRuleInfo::CAlarmRuleInfo(QWidget* parent)
    : CFieldCard("CAlarmRuleInfo", parent, Spacing, {}, RuleSkinFolder),
      m_pThreshold(new QLabel),
      m_pStayCount(new QLabel),
      m_pTable(new WYGUI::WyTableView),
      m_pModel(new QStandardItemModel(0, ColumnCount, this))
{
    setWindowTitle("CAlarmRuleInfo");
    resize(DesignSize);
    Rows()->setContentsMargins(0, TopMargin, 0, 0);
    m_pThreshold->setObjectName("labelThreshold");
    m_pStayCount->setObjectName("lableStayNum");
    auto* pThresholdTitle = new QLabel(tr("Threshold:"));
    pThresholdTitle->setObjectName("label");
    auto* pStayTitle = new QLabel(tr("Stay No.:"));
    pStayTitle->setObjectName("label_2");
    QBoxLayout* pFigures = MakeRow(Spacing);
    for (QLabel* pLabel : {pThresholdTitle, m_pThreshold, pStayTitle, m_pStayCount})
        pFigures->addWidget(pLabel);
    m_pThreshold->setMinimumWidth(FigureMinimumWidth);
    m_pStayCount->setMinimumWidth(FigureMinimumWidth);
    pFigures->addStretch();
    Rows()->addLayout(pFigures);

    const QString titles[ColumnCount] = {tr("Status"), tr("Channel Name"), tr("Rule Name")};
    for (int iColumn = 0; iColumn < ColumnCount; ++iColumn) {
        auto* pHeading = new QStandardItem(titles[iColumn]);
        pHeading->setData(int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
        m_pModel->setHorizontalHeaderItem(iColumn, pHeading);
    }
    m_pTable->setObjectName("tableView");
    m_pTable->setModel(m_pModel);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->header()->setSortIndicatorShown(false);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (int iColumn = 0; iColumn < ColumnCount; ++iColumn)
        m_pTable->setColumnWidth(iColumn, ColumnWidths[iColumn]);
    m_pTable->hideColumn(StatusColumn);
    AddRow(m_pTable);
}

void CAlarmRuleInfo::SetAlarmRuleInfo(const AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t& stuInfo)
{
    using WYGUI::ItemRole;

    // Removes the rows but keeps the headings, which FitNameColumns reads back from the model.
    m_pModel->setRowCount(0);
    m_pThreshold->setText(QString::number(stuInfo.iThreshold));
    m_pStayCount->setText(QString::number(stuInfo.iStayCount));

    m_bFlagged = false;
    for (const auto& stuChannel : stuInfo.vecChannels) {
        auto* pStatus = new QStandardItem;
        if (stuChannel.bException) {
            WYGUI::ItemPixmapValue picture;
            picture.insert(WYGUI::ItemPixmapValue::Normal,
                           QPixmap(RMX::GetSkinPath("VisitorManagerUI", {}) + "IssueExcption-n.png"));
            pStatus->setData(QVariant::fromValue(picture), ItemRole::Pixmap1Role);
            pStatus->setData(tr("Exception"), ItemRole::Pixmap1TipRole);
            pStatus->setData(1, ItemRole::OperationRole);
            m_bFlagged = true;
        }

        QStringList listRules;
        for (const std::string& strRule : stuChannel.vecRuleNames)
            listRules.append(QString::fromStdString(strRule));
        // A cell too narrow for its names is elided; the tip shows them all.
        auto* pChannel = new QStandardItem(QString::fromStdString(stuChannel.strChannelName));
        pChannel->setToolTip(pChannel->text());
        auto* pRules = new QStandardItem(listRules.join(','));
        pRules->setToolTip(pRules->text());
        // The order of the items must follow Column_e. The model takes ownership of them and
        // deletes them when the next record resets the row count.
        m_pModel->appendRow({pStatus, pChannel, pRules});
    }

    if (m_bFlagged)
        m_pTable->showColumn(StatusColumn);
    FitNameColumns();
}

void CAlarmRuleInfo::FitNameColumns()
{
    // A card 400 wide without an exception leaves 330 to share, so each name column gets 165. With
    // an exception it leaves 270, or 135 each.
    const int iShared = width() - (m_bFlagged ? FlaggedColumnsRoom : PlainColumnsRoom);
    // The two columns share the width, but on a narrow card the channel column keeps its title whole.
    const QString strTitle = m_pModel->headerData(ChannelColumn, Qt::Horizontal).toString();
    // The outer minimum keeps the channel column within the shared width, so the rule column never
    // gets a negative one. With 100 to share and a title that needs 120, the channel column gets
    // 100 and the rule column 0.
    const int iChannelWidth = std::min(std::max(iShared / 2, m_pTable->ColumnWidthFor(strTitle)), iShared);
    m_pTable->setColumnWidth(ChannelColumn, iChannelWidth);
    m_pTable->setColumnWidth(RuleColumn, iShared - iChannelWidth);
}

void CAlarmRuleInfo::resizeEvent(QResizeEvent* event)
{
    CFieldCard::resizeEvent(event);
    // The card is filled before its page gives it its width; the names keep to the width it has now.
    FitNameColumns();
}

} // namespace MonitorUI
