#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmFields.h"

#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmExtendInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/CardWidgets.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyLabels.h"
#include "widgets/WyMessageBox.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>

namespace MonitorUI {

namespace {

constexpr int LineHeight = 20;
constexpr int HeadlineHeight = 24;
constexpr int LineSpacing = 8;
constexpr int IconGap = 4;
constexpr int BottomMargin = 32;
constexpr QSize IconSize{16, 16};
constexpr QSize CopyButtonSize{32, 32};
/// Word wrap leaves the ends of two lines unused.
constexpr int WrapAllowance = 60;
constexpr int DefaultColumnWidth = 300;

QPushButton* MakeLink(const QString& strName, const QString& strText)
{
    auto* pLink = new WYGUI::WyTextPushButton(strText);
    pLink->setObjectName(strName);
    pLink->setFixedHeight(LineHeight);
    return pLink;
}

} // namespace

CAlarmFields::CAlarmFields(Form_e eForm)
    : m_eForm(eForm),
      m_pContact(MakeLink("btnContact", tr("Device Info"))),
      m_pShowMore(MakeLink("btnShowMore", tr("Show More"))),
      m_pExtendInfo(new CAlarmExtendInfo)
{
    setObjectName("wgtAlarmDetail");
    QBoxLayout* pLayout = MakeColumn(CardRowSpacing, this);
    pLayout->addWidget(BuildHeadline());
    pLayout->addWidget(BuildBaseInfo());
    pLayout->addWidget(m_pExtendInfo);
    pLayout->addWidget(BuildEventRemark());
    pLayout->addWidget(m_pShowMore, 0, Qt::AlignLeft);
    pLayout->addStretch();

    m_pContact->setToolTip(m_pContact->text());
    m_pContact->hide();
    m_pShowMore->setCheckable(true);
    connect(m_pContact, &QPushButton::clicked, this, &CAlarmFields::SignalViewContactClicked);
    connect(m_pShowMore, &QPushButton::clicked, this, &CAlarmFields::OnShowModeBtnClicked);
    connect(m_pExtendInfo, &CAlarmExtendInfo::SignalExtendHeightChanged, this, &CAlarmFields::Fit);

    setFixedWidth(DefaultColumnWidth);
    Clear();
}

// The form

QWidget* CAlarmFields::MakeIconRow(const QString& strName, const QString& strIconName, const QString& strIcon,
                                   const QString& strTip,
                                   QWidget* pContent)
{
    QLabel* pIcon = MakePictureLabel(strIconName, {LineHeight, LineHeight});
    pIcon->setProperty("picture", false);
    pIcon->setPixmap(WYGUI::SkinPixmap(RMX::IconPath(strIcon), IconSize));
    pIcon->setToolTip(strTip);

    auto* pRow = new QWidget;
    pRow->setObjectName(strName);
    QBoxLayout* pLayout = MakeRow(IconGap, pRow);
    pLayout->addWidget(pIcon, 0, Qt::AlignTop);
    pLayout->addWidget(pContent);
    pLayout->addStretch();
    return pRow;
}

CAlarmFields::Row_t CAlarmFields::MakeTextRow(const QString& strRowName, const QString& strIconName,
                                              const QString& strLabelName, const QString& strIcon, const QString& strTip, bool bTwoLines)
{
    QLabel* pText = bTwoLines ? new QLabel : MakeTextLabel({}, LineHeight);
    pText->setObjectName(strLabelName);
    pText->setWordWrap(bTwoLines);
    return {MakeIconRow(strRowName, strIconName, strIcon, strTip, pText), pText};
}

QWidget* CAlarmFields::BuildHeadline()
{
    m_pEventType = MakeTextLabel("labEventType", HeadlineHeight, "title");
    m_pLevel = new WYGUI::WyTag;
    m_pLevel->setObjectName("lblAlarmLevel");
    m_pLevel->setFixedHeight(HeadlineHeight);

    auto* pHeadline = new QWidget;
    pHeadline->setObjectName("wgtAlarmType");
    QBoxLayout* pLayout = MakeRow(LineSpacing, pHeadline);
    pLayout->addWidget(m_pEventType);
    pLayout->addWidget(m_pLevel);
    pLayout->addStretch();
    return pHeadline;
}

QWidget* CAlarmFields::BuildBaseInfo()
{
    m_source =
        MakeTextRow("wgtSource", "labSourceIcon", "labSource", "20_general_channel.svg", tr("Site Name") + '-' + tr("Alarm Source"));
    m_alarmTime = MakeTextRow("wgtAlarmTime", "labAlarmTimeIcon", "labAlarmTime", "20_alarm_time.svg", tr("Alarm Time"));
    m_deviceTime = MakeTextRow("wgtDeviceTime", "labDeviceTimeIcon", "labDeviceTime", "20_alarm_devicetime.svg", tr("Device Time"));
    // The live card names its operation row apart.
    const QString strOperation = m_eForm == Form_e::Narrow ? "RealOperateInfo" : "OperateInfo";
    const QString strOperationIcon = m_eForm == Form_e::Narrow ? "labRealAcsEventIcon" : "labAcsEventIcon";
    m_operation = MakeTextRow("wgt" + strOperation, strOperationIcon, "lab" + strOperation, "20_general_user.svg",
                              tr("Operation Info"));
    m_hydrology = MakeTextRow("waterLevelWdgt", "m_pWaterLevelPointIco", "m_pWaterLevelPointName", "20_alarm_water.svg",
                              tr("Hydrological Monitoring Point"));
    m_remark = MakeTextRow("wgtRemark", "labRemarkIcon", "labRemarkInfo", "20_alarm_remark.svg", tr("Remarks"), true);
    m_combination = MakeTextRow("wgtCombAlarmDesc", "labCombAlarmIcon", "labCombALarmDesc", "20_alarm_rule.svg", tr("Rule"), true);
    m_remark.pText->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* pSourceLayout = static_cast<QBoxLayout*>(m_source.pRow->layout());
    pSourceLayout->insertWidget(pSourceLayout->indexOf(m_source.pText) + 1, m_pContact);

    QPushButton* pView = MakeLink("btnView", tr("View Protocol"));
    pView->setToolTip(pView->text());
    connect(pView, &QPushButton::clicked, this, &CAlarmFields::SignalViewProtocolClicked);
    m_pProtocolRow = MakeIconRow("wgtViewProtocol", "labViewIcon", "20_alarm_protocol.svg", pView->text(), pView);

    auto* pTimes = new CFieldPair(m_alarmTime.pRow, m_deviceTime.pRow, LineSpacing);
    pTimes->SetSingleColumn(m_eForm == Form_e::Narrow);

    auto* pBaseInfo = new QWidget;
    pBaseInfo->setObjectName("wgtAlarmBaseInfo");
    QBoxLayout* pLayout = MakeColumn(LineSpacing, pBaseInfo);
    for (QWidget* pRow : std::initializer_list<QWidget*>{m_source.pRow, pTimes, m_operation.pRow, m_pProtocolRow,
                                                         m_hydrology.pRow, m_remark.pRow, m_combination.pRow})
        pLayout->addWidget(pRow);
    return pBaseInfo;
}

QWidget* CAlarmFields::BuildEventRemark()
{
    QLabel* pTitle = MakeTextLabel("labEventRemarkTitle", LineHeight, "heading");
    pTitle->setText(tr("Remarks"));

    auto* pCopy = new WYGUI::WyGhostButton;
    pCopy->setObjectName("btnCopy");
    pCopy->setToolTip(tr("Copy"));
    pCopy->setFixedSize(CopyButtonSize);
    pCopy->SetBackgroundImage(RMX::IconPath("20_general_copy.svg"));
    pCopy->SetMainStyle();
    connect(pCopy, &QPushButton::clicked, this, &CAlarmFields::onBtnCopy);

    QBoxLayout* pTitleRow = MakeRow(LineSpacing);
    pTitleRow->addWidget(pTitle);
    pTitleRow->addWidget(pCopy);
    pTitleRow->addStretch();

    m_eventRemark = {new QWidget, new QLabel};
    m_eventRemark.pRow->setObjectName("wgtEventRemark");
    m_eventRemark.pText->setObjectName("labEventRemarkDesc");
    m_eventRemark.pText->setWordWrap(true);
    QBoxLayout* pLayout = MakeColumn(IconGap, m_eventRemark.pRow);
    pLayout->addLayout(pTitleRow);
    pLayout->addWidget(m_eventRemark.pText);
    return m_eventRemark.pRow;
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
    ShowUnlessEmpty(m_hydrology, m_eForm == Form_e::Narrow ? stuAlarm.strHydrologyName : QString());
    ShowUnlessEmpty(m_eventRemark, stuAlarm.strEventRemark);
    m_pProtocolRow->setHidden(stuAlarm.strProtocolId.isEmpty());
    m_operation.pRow->hide();
    m_pShowMore->hide();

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
    const bool bKnown = formats.contains(eOperator) && !strInfo.isEmpty();
    ShowUnlessEmpty(m_operation, bKnown ? formats[eOperator].arg(strInfo) : QString());
    Fit();
}

void CAlarmFields::Clear()
{
    m_pShowMore->setChecked(false);
    m_pShowMore->setText(tr("Show More"));
    m_pExtendInfo->Clear();
    SetAlarm({});
    ShowText(m_pEventType, {});
}

void CAlarmFields::SetContactBtnVisible(bool bVisible)
{
    m_pContact->setVisible(bVisible);
}

void CAlarmFields::SetShowMoreBtnVisible(bool bVisible)
{
    m_pShowMore->setVisible(bVisible);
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
    m_pLevel->setText(tags.value(eLevel).first);
    m_pLevel->SetLabelType(tags.value(eLevel).second);
    m_pLevel->setVisible(tags.contains(eLevel));
}

void CAlarmFields::OnShowModeBtnClicked(bool bShowMore)
{
    m_pShowMore->setText(bShowMore ? tr("Show Less") : tr("Show More"));
    emit SignalShowMoreClicked(bShowMore);
}

void CAlarmFields::onBtnCopy()
{
    QGuiApplication::clipboard()->setText(m_eventRemark.pText->text());
    WYGUI::WyMessageBox::ShowInformation(this, WYGUI::WyMessageBox::Icon_e::Success, QObject::tr("Prompt Message"),
                                         tr("Successfully copied."));
}

// Its size

void CAlarmFields::SetColumnWidth(int iWidth)
{
    setFixedWidth(iWidth);
    Fit();
}

void CAlarmFields::SetElidedText(const Row_t& row, const QString& strText)
{
    const int iWidth = minimumWidth() - LineHeight - IconGap;
    const QString strLine = QString(strText).replace('\n', ' ');
    row.pText->ensurePolished();
    const QFontMetrics metrics = row.pText->fontMetrics();
    const bool bOneLine = metrics.horizontalAdvance(strLine) <= iWidth;
    row.pText->setText(bOneLine ? strLine : metrics.elidedText(strLine, Qt::ElideRight, 2 * iWidth - WrapAllowance));
    row.pText->setFixedSize(iWidth, bOneLine ? LineHeight : 2 * LineHeight);
}

void CAlarmFields::Fit()
{
    SetElidedText(m_remark, m_strRemark);
    SetElidedText(m_combination, m_strCombAlarmDesc);
    m_eventRemark.pText->setFixedHeight(0);
    m_eventRemark.pText->setFixedHeight(std::max(LineHeight, m_eventRemark.pText->heightForWidth(minimumWidth())));

    const int iExtendHeight = m_pExtendInfo->GetExtendHeight();
    m_pExtendInfo->setFixedHeight(iExtendHeight);
    m_pExtendInfo->setVisible(iExtendHeight > 0);

    // Layouts catch up with their widgets in the event loop, but callers ask for the height at once.
    for (QLayout* pLayout : findChildren<QLayout*>()) {
        pLayout->invalidate();
        pLayout->parentWidget()->updateGeometry();
    }
    const int iHeight = layout()->totalHeightForWidth(minimumWidth()) + BottomMargin;
    if (iHeight == minimumHeight())
        return;
    setFixedHeight(iHeight);
    emit SignalHeightChanged();
}

} // namespace MonitorUI
