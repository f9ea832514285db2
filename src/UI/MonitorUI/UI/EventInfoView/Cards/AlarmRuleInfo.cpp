#include "MonitorUI/UI/EventInfoView/Cards/AlarmRuleInfo.h"

#include "api/alarm/AlarmRecords.h"
#include "widgets/Skin.h"
#include "widgets/WyItemViews.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>

namespace MonitorUI {

namespace {

enum Column_e { StatusColumn, ChannelColumn, RuleColumn };

constexpr int StatusColumnWidth = 60;
constexpr int LineHeight = 20;
constexpr int TableHeight = 260;

} // namespace

CAlarmRuleInfo::CAlarmRuleInfo(QWidget* parent)
    : CFieldCard("CAlarmRuleInfo", parent),
      m_pThreshold(MakeTextLabel("labelThreshold", LineHeight)),
      m_pStayCount(MakeTextLabel("lableStayNum", LineHeight)),
      m_pTable(new WYGUI::WyTableView),
      m_pModel(new QStandardItemModel(this))
{
    QBoxLayout* pFigures = MakeRow(6, AddRow(new QWidget));
    pFigures->addWidget(new QLabel(tr("Threshold:")));
    pFigures->addWidget(m_pThreshold, 1);
    pFigures->addWidget(new QLabel(tr("Stay No.:")));
    pFigures->addWidget(m_pStayCount, 1);

    m_pModel->setHorizontalHeaderLabels({tr("Status"), tr("Channel Name"), tr("Rule Name")});
    m_pTable->setObjectName("tableView");
    m_pTable->setModel(m_pModel);
    m_pTable->setFixedHeight(TableHeight);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->setColumnWidth(StatusColumn, StatusColumnWidth);
    m_pTable->hideColumn(StatusColumn);

    QHeaderView* pHeader = m_pTable->header();
    pHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pHeader->setSortIndicatorShown(false);
    pHeader->setSectionResizeMode(ChannelColumn, QHeaderView::Stretch);
    pHeader->setSectionResizeMode(RuleColumn, QHeaderView::Stretch);
    AddRow(m_pTable);
    SetCardHeight(RowsHeight());
}

void CAlarmRuleInfo::SetAlarmRuleInfo(const AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t& stuInfo)
{
    m_pThreshold->setText(QString::number(stuInfo.iThreshold));
    m_pStayCount->setText(QString::number(stuInfo.iStayCount));

    m_pModel->setRowCount(0);
    for (const auto& stuChannel : stuInfo.vecChannels) {
        auto* pStatus = new QStandardItem;
        if (stuChannel.bException) {
            pStatus->setIcon(WYGUI::SkinPixmap(RMX::GetSkinPath("VisitorManagerUI", "IssueExcption-n.png")));
            pStatus->setToolTip(tr("Exception"));
            m_pTable->showColumn(StatusColumn);
        }

        QStringList listRules;
        for (const std::string& strRule : stuChannel.vecRuleNames)
            listRules.append(QString::fromStdString(strRule));
        m_pModel->appendRow({pStatus, new QStandardItem(QString::fromStdString(stuChannel.strChannelName)),
                             new QStandardItem(listRules.join(','))});
    }
}

} // namespace MonitorUI
