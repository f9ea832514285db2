#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmFields.h"

#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmExtendInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/CardWidgets.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyLabels.h"
#include "widgets/WyMessageBox.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>

namespace MonitorUI {

namespace {

constexpr int LineHeight = 20;
constexpr int HeadlineHeight = 24;
constexpr int LineSpacing = 8;
constexpr int IconGap = 4;
constexpr int ProtocolGap = 2;
constexpr QSize IconSize{16, 16};
constexpr QSize ProtocolIconSize{20, 20};
constexpr QSize CopyButtonSize{32, 32};
constexpr int ShowMoreHeight = 16;
constexpr QSize ShowMoreSpacer{224, 20};
constexpr int EventRemarkSpacing = 12;
constexpr int EventRemarkTitleSpacing = 10;
/// Word wrap leaves the ends of two lines unused.
constexpr int WrapAllowance = 60;
constexpr int DefaultColumnWidth = 300;

/// The height of an alarm's column: a base for the rows every alarm has, and what each further row adds. It does
/// not follow the spacing of the column, which the detail pane makes narrower.
struct ColumnHeights_t
{
    int iBase;
    int iWithProtocol;
    int iDeviceTime;      ///< 0 where the device time stands beside the alarm time
    bool bOperationCount; ///< whether the operation row adds its height
};
constexpr ColumnHeights_t NarrowHeights{124, 152, 28, false};
constexpr ColumnHeights_t WideHeights{96, 124, 0, true};
constexpr int ExtendGap = 20;
constexpr int RowGap = 8;
constexpr int EventRemarkGap = 20;
constexpr int ShowMoreRow = 36;

QPushButton* MakeLink(const QString& strName, const QString& strText)
{
    auto* pLink = new WYGUI::WyTextPushButton(strText);
    pLink->setObjectName(strName);
    pLink->setFixedHeight(LineHeight);
    return pLink;
}

} // namespace

CAlarmFields::CAlarmFields(Form_e eForm) : m_eForm(eForm), m_pAlarmExtendInfo(new CAlarmExtendInfo)
{
    setObjectName("wgtAlarmDetail");
    // The card's own name for its host, until the host takes its class's name back as it is first shown.
    m_pAlarmExtendInfo->setObjectName("wgtExtendInfo");
    // Only a live alarm offers its device's contact and the further rows of its extended information.
    if (m_eForm == Form_e::Narrow) {
        m_pContact = MakeLink("btnContact", tr("Device Info"));
        m_pShowMore = MakeLink("btnShowMore", tr("Show More"));
        m_pShowMoreRow = new QWidget;
    }
    QBoxLayout* pLayout = MakeColumn(CardRowSpacing, this);
    pLayout->addWidget(BuildHeadline());
    pLayout->addWidget(BuildBaseInfo());
    pLayout->addWidget(m_pAlarmExtendInfo);
    pLayout->addWidget(BuildEventRemark());
    if (m_pShowMoreRow)
        pLayout->addWidget(BuildShowMore());
    pLayout->addStretch();

    if (m_pContact) {
        m_pContact->setToolTip(m_pContact->text());
        m_pContact->hide();
        connect(m_pContact, &QPushButton::clicked, this, &CAlarmFields::SignalViewContactClicked);
    }
    if (m_pShowMore) {
        m_pShowMore->setCheckable(true);
        connect(m_pShowMore, &QPushButton::clicked, this, &CAlarmFields::OnShowModeBtnClicked);
    }
    connect(m_pAlarmExtendInfo, &CAlarmExtendInfo::SignalExtendHeightChanged, this, &CAlarmFields::Fit);

    FixWidth(DefaultColumnWidth);
    Clear();
}

// The form

QWidget* CAlarmFields::MakeIconRow(const QString& strName, const QString& strIconName, const QString& strIcon,
                                   const QString& strTip, QWidget* pContent, int iSpacing)
{
    QLabel* pIcon = MakePictureLabel(strIconName, {LineHeight, LineHeight});
    pIcon->setProperty("picture", false);
    pIcon->setPixmap(WYGUI::SkinPixmap(RMX::IconPath(strIcon), IconSize));
    pIcon->setToolTip(strTip);

    auto* pRow = new QWidget;
    pRow->setObjectName(strName);
    QBoxLayout* pLayout = MakeRow(iSpacing, pRow);
    pLayout->addWidget(pIcon, 0, Qt::AlignTop);
    pLayout->addWidget(pContent);
    pLayout->addStretch();
    return pRow;
}

CAlarmFields::Row_t CAlarmFields::MakeTextRow(const QString& strRowName, const QString& strIconName,
                                              const QString& strLabelName, const QString& strIcon,
                                              const QString& strTip, bool bTwoLines)
{
    QLabel* pText = bTwoLines ? new QLabel : MakeTextLabel({}, LineHeight);
    pText->setObjectName(strLabelName);
    pText->setWordWrap(bTwoLines);
    pText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QWidget* pRow = MakeIconRow(strRowName, strIconName, strIcon, strTip, pText);
    // A two-line row takes its height from its text.
    if (!bTwoLines)
        pRow->setFixedHeight(LineHeight);
    return {pRow, pText};
}

QWidget* CAlarmFields::BuildHeadline()
{
    m_pEventType = MakeTextLabel("labEventType", HeadlineHeight, "title");
    m_pLevel = new WYGUI::WyTag;
    m_pLevel->setObjectName("lblAlarmLevel");
    m_pLevel->setFixedHeight(HeadlineHeight);
    m_pLevel->setAlignment(Qt::AlignCenter);
    m_pLevel->hide();

    auto* pHeadline = new QWidget;
    pHeadline->setObjectName("wgtAlarmType");
    QBoxLayout* pLayout = MakeRow(LineSpacing, pHeadline);
    pLayout->addWidget(m_pEventType, 0, Qt::AlignLeft | Qt::AlignTop);
    pLayout->addWidget(m_pLevel);
    pLayout->addStretch();
    return pHeadline;
}

QWidget* CAlarmFields::BuildBaseInfo()
{
    m_source = MakeTextRow("wgtSource", "labSourceIcon", "labSource", "20_general_channel.svg",
                           tr("Site Name") + '-' + tr("Alarm Source"));
    m_alarmTime =
        MakeTextRow("wgtAlarmTime", "labAlarmTimeIcon", "labAlarmTime", "20_alarm_time.svg", tr("Alarm Time"));
    m_deviceTime = MakeTextRow("wgtDeviceTime", "labDeviceTimeIcon", "labDeviceTime", "20_alarm_devicetime.svg",
                               tr("Device Time"));
    // The live card names its operation row apart.
    const bool bLive = m_eForm == Form_e::Narrow;
    m_operation =
        MakeTextRow(bLive ? "wgtRealOperateInfo" : "wgtOperateInfo", bLive ? "labRealAcsEventIcon" : "labAcsEventIcon",
                    bLive ? "labRealOperateInfo" : "labOperateInfo", "20_general_user.svg", tr("Operation Info"));
    if (bLive) {
        m_hydrology = MakeTextRow("waterLevelWdgt", "m_pWaterLevelPointIco", "m_pWaterLevelPointName",
                                  "20_alarm_water.svg", tr("Hydrological Monitoring Point"));
    }
    m_remark = MakeTextRow("wgtRemark", "labRemarkIcon", "labRemarkInfo", "20_alarm_remark.svg", tr("Remarks"), true);
    m_combination =
        MakeTextRow("wgtCombAlarmDesc", "labCombAlarmIcon", "labCombALarmDesc", "20_alarm_rule.svg", tr("Rule"), true);
    m_remark.pText->setTextInteractionFlags(Qt::TextSelectableByMouse);

    if (m_pContact) {
        auto* pSourceLayout = static_cast<QBoxLayout*>(m_source.pRow->layout());
        pSourceLayout->insertWidget(pSourceLayout->indexOf(m_source.pText) + 1, m_pContact);
    }

    QPushButton* pView = MakeLink("btnView", tr("View Protocol"));
    pView->setToolTip(pView->text());
    pView->setIconSize(ProtocolIconSize);
    connect(pView, &QPushButton::clicked, this, &CAlarmFields::SignalViewProtocolClicked);
    m_pProtocolRow =
        MakeIconRow("wgtViewProtocol", "labViewIcon", "20_alarm_protocol.svg", pView->text(), pView, ProtocolGap);
    m_pProtocolRow->setFixedHeight(LineHeight);

    // The detail card puts the device time beside the alarm time, in a grid, the live card below it.
    auto* pTimes = new QWidget;
    pTimes->setObjectName("widget_01");
    if (m_eForm == Form_e::Narrow) {
        QBoxLayout* pColumn = MakeColumn(LineSpacing, pTimes);
        pColumn->addWidget(m_alarmTime.pRow);
        pColumn->addWidget(m_deviceTime.pRow);
    } else {
        auto* pGrid = new QGridLayout(pTimes);
        pGrid->setObjectName("gridLayout");
        pGrid->setContentsMargins({});
        pGrid->setHorizontalSpacing(LineSpacing);
        pGrid->setVerticalSpacing(0);
        pGrid->addWidget(m_alarmTime.pRow, 0, 0);
        pGrid->addWidget(m_deviceTime.pRow, 0, 1);
    }

    auto* pBaseInfo = new QWidget;
    pBaseInfo->setObjectName("wgtAlarmBaseInfo");
    QBoxLayout* pLayout = MakeColumn(LineSpacing, pBaseInfo);
    for (QWidget* pRow : std::initializer_list<QWidget*>{m_source.pRow, pTimes, m_operation.pRow, m_pProtocolRow,
                                                         m_hydrology.pRow, m_remark.pRow, m_combination.pRow}) {
        if (pRow)
            pLayout->addWidget(pRow);
    }
    return pBaseInfo;
}

QWidget* CAlarmFields::BuildEventRemark()
{
    QLabel* pTitle = MakeTextLabel("labEventRemarkTitle", LineHeight, "title");
    pTitle->setText(tr("Remarks"));

    auto* pCopy = new WYGUI::WyGhostButton;
    pCopy->setObjectName("btnCopy");
    pCopy->setToolTip(tr("Copy"));
    pCopy->setFixedSize(CopyButtonSize);
    pCopy->SetBackgroundImage(RMX::IconPath("20_general_copy.svg"));
    pCopy->SetMainStyle();
    connect(pCopy, &QPushButton::clicked, this, &CAlarmFields::onBtnCopy);

    QBoxLayout* pTitleRow = MakeRow(EventRemarkTitleSpacing);
    pTitleRow->addWidget(pTitle);
    pTitleRow->addWidget(pCopy);
    pTitleRow->addStretch();

    m_eventRemark = {new QWidget, new QLabel};
    m_eventRemark.pRow->setObjectName("wgtEventRemark");
    m_eventRemark.pText->setObjectName("labEventRemarkDesc");
    m_eventRemark.pText->setWordWrap(true);
    QBoxLayout* pLayout = MakeColumn(EventRemarkSpacing, m_eventRemark.pRow);
    pLayout->setContentsMargins(0, EventRemarkSpacing, 0, 0);
    pLayout->addLayout(pTitleRow);
    pLayout->addWidget(m_eventRemark.pText);
    return m_eventRemark.pRow;
}

QWidget* CAlarmFields::BuildShowMore()
{
    m_pShowMore->setFixedHeight(ShowMoreHeight);
    m_pShowMoreRow->setObjectName("wgtShowMore");
    QBoxLayout* pLayout = MakeRow(0, m_pShowMoreRow);
    pLayout->addWidget(m_pShowMore);
    pLayout->addSpacerItem(new QSpacerItem(ShowMoreSpacer.width(), ShowMoreSpacer.height(), QSizePolicy::Expanding));
    return m_pShowMoreRow;
}

// Its content

void CAlarmFields::SetAlarm(const AlarmDetailInfo_t& stuAlarm)
{
    const QString strSite = stuAlarm.strSiteName.isEmpty() ? QString() : stuAlarm.strSiteName + '-';
    ShowText(m_pEventType, stuAlarm.strCategoryName + '-' + stuAlarm.strAlarmTypeName);
    ShowLevel(stuAlarm.eAlarmLevel);
    ShowText(m_source.pText, strSite + stuAlarm.strSourceName);
    ShowText(m_alarmTime.pText, stuAlarm.strAlarmTime);
    ShowUnlessEmpty(m_deviceTime, stuAlarm.strDeviceTime);
    if (m_hydrology.pRow)
        ShowUnlessEmpty(m_hydrology, stuAlarm.strHydrologyName);
    ShowUnlessEmpty(m_eventRemark, stuAlarm.strEventRemark);
    m_pProtocolRow->setHidden(stuAlarm.strProtocolId.isEmpty());
    m_operation.pRow->hide();
    if (m_pShowMoreRow)
        m_pShowMoreRow->hide();

    m_strRemark = OrDashes(stuAlarm.strDescription);
    m_strCombAlarmDesc = stuAlarm.stuCombination.bCombined ? DescribeCombination(stuAlarm.stuCombination) : QString();
    ShowUnlessEmpty(m_remark, m_strRemark);
    ShowUnlessEmpty(m_combination, m_strCombAlarmDesc);
    Fit();
}

void CAlarmFields::SetOperateInfo(AccessControlLogical::DoorOperator_e eOperator, const QString& strInfo)
{
    using Operator = AccessControlLogical::DoorOperator_e;
    const QMap<Operator, QString> formats = {
        {Operator::User, tr("User: %1")},
        {Operator::Room, tr("Room: %1")},
        {Operator::MasterStation, tr("Mastra: %1")},
    };
    // An operator of another kind leaves the text that the row had.
    m_operation.pRow->setHidden(strInfo.isEmpty());
    if (!strInfo.isEmpty() && formats.contains(eOperator))
        ShowText(m_operation.pText, formats[eOperator].arg(strInfo));
    Fit();
}

void CAlarmFields::Clear()
{
    if (m_pShowMore) {
        m_pShowMore->setChecked(false);
        m_pShowMore->setText(tr("Show More"));
    }
    m_pAlarmExtendInfo->Clear();
    SetAlarm({});
    ShowText(m_pEventType, {});
}

void CAlarmFields::SetContactBtnVisible(bool bVisible)
{
    if (m_pContact)
        m_pContact->setVisible(bVisible);
}

void CAlarmFields::SetShowMoreBtnVisible(bool bVisible)
{
    if (!m_pShowMoreRow)
        return;
    m_pShowMoreRow->setVisible(bVisible);
    Fit();
}

QString CAlarmFields::DescribeCombination(const AlarmSubRecord_t& stuCombination)
{
    QString strSentence;
    if (stuCombination.ruleType == CombinationRule_e::SecondFollows) {
        strSentence = tr("If event %2 occurs in %1 between %3-%4 s, and then event %6 occurs in %5,  a combined event "
                         "will occur.");
    } else if (stuCombination.ruleType == CombinationRule_e::SecondStaysAway) {
        strSentence = tr("If event %2 occurs in %1 between %3-%4 s, and then event %6 does not occur in %5, a combined "
                         "event will occur.");
    }
    if (strSentence.isEmpty() || stuCombination.alarmConfigurations.size() < 2)
        return OrDashes(QString::fromStdString(stuCombination.ruleName));

    const AlarmExtendFields_t& first = stuCombination.alarmConfigurations[0];
    const AlarmExtendFields_t& second = stuCombination.alarmConfigurations[1];
    const auto text = QString::fromStdString;
    return strSentence.arg(text(first.sourceName), text(first.alarmTypeName), QString::number(second.minTime),
                           QString::number(second.maxTime), text(second.sourceName), text(second.alarmTypeName));
}

void CAlarmFields::ShowUnlessEmpty(const Row_t& row, const QString& strText)
{
    ShowText(row.pText, strText);
    row.pRow->setHidden(strText.isEmpty());
}

void CAlarmFields::ShowLevel(AlarmLogical::AlarmLevel_e eLevel)
{
    using Level = AlarmLogical::AlarmLevel_e;
    using Tag = WYGUI::WyTag::LabelType_e;
    const QMap<Level, QPair<QString, Tag>> tags = {
        {Level::High, {tr("High"), Tag::Error}},
        {Level::Medium, {tr("Medium"), Tag::Warning}},
        {Level::Low, {tr("Low"), Tag::Info}},
    };
    // A level that is none of these leaves the tag as the alarm before had it.
    if (!tags.contains(eLevel))
        return;
    m_pLevel->setText(tags[eLevel].first);
    m_pLevel->SetLabelType(tags[eLevel].second);
    m_pLevel->show();
}

void CAlarmFields::OnShowModeBtnClicked(bool bShowMore)
{
    m_pShowMore->setText(bShowMore ? tr("Show Less") : tr("Show More"));
    emit SignalShowMoreClicked(bShowMore);
}

void CAlarmFields::onBtnCopy()
{
    QClipboard* pClipboard = QGuiApplication::clipboard();
    if (!pClipboard)
        return;
    // Wrapped as in the tool tip, but whole and never as the tool tip's markup.
    pClipboard->setText(ToolTipLines(m_eventRemark.pText));
    WYGUI::WyMessageBox::ShowInformation(this, WYGUI::WyMessageBox::Icon_e::Success, QObject::tr("Prompt Message"),
                                         tr("Successfully copied."));
}

// Its size

void CAlarmFields::SetColumnWidth(int iWidth)
{
    FixWidth(iWidth);
    Fit();
}

// The extended information is given the column's width rather than left to the layout, so that its pages, which
// take their host's width, narrow with the column.
void CAlarmFields::FixWidth(int iWidth)
{
    setFixedWidth(iWidth);
    m_pAlarmExtendInfo->setFixedWidth(iWidth);
}

void CAlarmFields::SetElidedText(const Row_t& row, const QString& strText)
{
    const int iWidth = minimumWidth() - LineHeight - IconGap;
    const QString strLine = QString(strText).replace('\n', ' ');
    row.pText->ensurePolished();
    const QFontMetrics metrics = row.pText->fontMetrics();
    const bool bOneLine = metrics.horizontalAdvance(strLine) <= iWidth;
    row.pText->setText(bOneLine ? strLine : metrics.elidedText(strLine, Qt::ElideRight, 2 * iWidth - WrapAllowance));
    const int iHeight = bOneLine ? LineHeight : 2 * LineHeight;
    row.pText->setFixedSize(iWidth, iHeight);
    row.pRow->setFixedHeight(iHeight);
}

int CAlarmFields::ColumnHeight() const
{
    const ColumnHeights_t& heights = m_eForm == Form_e::Narrow ? NarrowHeights : WideHeights;
    const auto shown = [](const QWidget* pRow) { return !pRow->isHidden(); };

    int iHeight = shown(m_pProtocolRow) ? heights.iWithProtocol : heights.iBase;
    if (const int iExtendHeight = m_pAlarmExtendInfo->GetExtendHeight(); iExtendHeight > 0)
        iHeight += iExtendHeight + ExtendGap;
    if (heights.bOperationCount && shown(m_operation.pRow))
        iHeight += m_operation.pRow->minimumHeight() + RowGap;
    if (m_pShowMoreRow && shown(m_pShowMoreRow))
        iHeight += ShowMoreRow;
    if (shown(m_combination.pRow))
        iHeight += m_combination.pRow->minimumHeight() + RowGap;
    if (shown(m_eventRemark.pRow))
        iHeight += m_eventRemark.pRow->minimumHeight() + EventRemarkGap;
    if (shown(m_remark.pRow))
        iHeight += m_remark.pRow->minimumHeight() + RowGap;
    if (shown(m_deviceTime.pRow))
        iHeight += heights.iDeviceTime;
    return iHeight;
}

void CAlarmFields::Fit()
{
    SetElidedText(m_remark, m_strRemark);
    SetElidedText(m_combination, m_strCombAlarmDesc);
    m_eventRemark.pText->setFixedHeight(0);
    m_eventRemark.pText->setFixedHeight(std::max(LineHeight, m_eventRemark.pText->heightForWidth(minimumWidth())));
    m_eventRemark.pRow->setFixedHeight(EventRemarkSpacing + CopyButtonSize.height() + EventRemarkSpacing
                                       + m_eventRemark.pText->minimumHeight());

    const int iExtendHeight = m_pAlarmExtendInfo->GetExtendHeight();
    m_pAlarmExtendInfo->setFixedHeight(iExtendHeight);
    m_pAlarmExtendInfo->setVisible(iExtendHeight > 0);

    // Layouts catch up with their widgets in the event loop, but callers ask for the height at once.
    for (QLayout* pLayout : findChildren<QLayout*>()) {
        pLayout->invalidate();
        pLayout->parentWidget()->updateGeometry();
    }
    // Rows that the sum leaves out (the live card's operation and water level) may not be cut off.
    const int iHeight = std::max(ColumnHeight(), layout()->totalHeightForWidth(minimumWidth()));
    m_iContentHeight = iHeight;
    if (iHeight == minimumHeight())
        return;
    setFixedHeight(iHeight);
}

} // namespace MonitorUI
