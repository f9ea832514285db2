/*
 * Shows a modal form for one video tag and hands back a name, a span around the tag and a remark.
 * The window fills it through the setters; SetTagTime must run before the span is read, because
 * the span is measured from the tag time it stores. The getters read the edits at the moment they
 * are called. The OK button and the Enter keys lead to the same three checks, and the dialog is
 * accepted only when all of them pass. A failed check shows its hint at a field and leaves the
 * dialog open.
 */
#include "WindowModule/Utils/TagDialog.h"

#include "WindowModule/Utils/DialogParts.h"
#include "api/group/GroupManager.h"
#include "api/user/LoginManager.h"
#include "facade/ElidedLineEdit.h"
#include "facade/InterfaceSetManager.h"
#include "facade/QCommon.h"
#include "facade/TimeConvert.h"
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyLabels.h"
#include "widgets/WyLineEdit.h"
#include "widgets/WySpinBox.h"
#include "widgets/WyTextEdit.h"
#include "widgets/WyTimeAxis.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>

namespace WindowModule {

namespace {

constexpr int MaxNameLength = 70;
constexpr int MaxRemarkLength = 255;
constexpr qint64 MaxSpanSeconds = 24 * 60 * 60;
constexpr QSize DialogSize(718, 540);
constexpr int HeightBesideAlertTip = 600; // with the warning shown, the dialog is this much higher than the warning
constexpr int FieldGap = 20;
constexpr int AlertTipWidth = 620;
constexpr int AlertTipLeastHeight = 32;
constexpr int CaptionWidth = 260;
constexpr int TimeCaptionWidth = 157;
constexpr QSize ShortFieldSize(240, 32);
constexpr QSize TimeFieldSize(190, 32);
constexpr QSize LongFieldSize(300, 32);
constexpr int RemarkWidth = 420;
constexpr int ProcessHeight = 36;
// 150000 ms is two and a half minutes, so the whole strip covers five minutes.
constexpr qint64 ProcessHalfSpanMs = 150000; // the strip shows this much on either side of the tag

// Setting the text leaves the cursor at its end, so a long text would show its tail. Moving the
// cursor to 0 brings the beginning into view, and the tooltip carries the whole text.
void ShowFromStart(QLineEdit* pEdit, const QString& strText)
{
    pEdit->setText(strText);
    pEdit->setToolTip(WYGUI::PlainToolTip(strText));
    pEdit->setCursorPosition(0);
}

} // namespace

CTagDialog::CTagDialog(QWidget* pParent)
    : WyCustomDialog(OkCancel, pParent),
      m_pAlertTip(new WYGUI::WyAlertTip),
      m_pName(new Vicore::CElidedLineEdit),
      m_pTime(new WYGUI::WyLineEdit),
      m_pStart(new WYGUI::WyDateTimeEdit),
      m_pEnd(new WYGUI::WyDateTimeEdit),
      m_pProcessContainer(new QWidget),
      m_pProcess(new WYGUI::WyTimeAxis(m_pProcessContainer)),
      m_pRemark(new WYGUI::WyTextAreaEdit),
      m_pUser(new WYGUI::WyLineEdit),
      m_pObject(new WYGUI::WyLineEdit)
{
    SetButtonText(Ok, tr("OK"));
    // The form comes first, because its layouts give the widgets created above their parents.
    // SetUpFields then ends by fixing the size of the dialog, which replaces the size set in
    // between.
    BuildForm();
    resize(DialogSize.width(), HeightBesideAlertTip);
    connect(this, &WyCustomDialog::SignalOkButtonClicked, this, &CTagDialog::OnOkBtnClicked);
    connect(this, &WyCustomDialog::SignalCancelButtonClicked, this, &CTagDialog::OnCancelBtnClicked);
    SetTitle(tr("Add Video Tag"));
    setWindowFlag(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    SetUpFields();
    setObjectName("CTagDialog");
    RMX::ApplyStyleSheet(this, "WindowModule");
    setFocusPolicy(Qt::ClickFocus);
    m_pName->setFocus();
}

void CTagDialog::SetUpFields()
{
    m_pAlertTip->setObjectName("wgtAlterTip");
    m_pAlertTip->setMinimumWidth(AlertTipWidth);
    m_pAlertTip->setMinimumHeight(AlertTipLeastHeight);
    m_pAlertTip->GetTextLabel()->setMaximumWidth(AlertTipWidth);
    m_pAlertTip->SetTipType(WYGUI::Severity_e::Warning);
    m_pAlertTip->SetTipContent(
        tr("Unable to locate the linked video. No video storage plan was configured for the channel that was tagged."));

    m_pName->setObjectName("nameEdit");
    m_pName->setLimitText(MaxNameLength, NameTooLongText());
    m_pName->setRegExpValidator(NoAngleBracketsPattern, BadCharacterText());
    connect(m_pName, &QLineEdit::textChanged, this, &CTagDialog::OnTextChanged);

    m_pStart->setObjectName("beforeTimeEdit");
    m_pEnd->setObjectName("afterTimeEdit");
    // One handler serves both edits; the captured pointer tells it whose hint to clear.
    for (WYGUI::WyDateTimeEdit* pEdit : {m_pStart, m_pEnd})
        connect(pEdit, &QDateTimeEdit::dateTimeChanged, this, [this, pEdit] { OnDateTimeChanged(pEdit); });

    // The strip is built and kept up to date, but the dialog does not show it.
    m_pProcessContainer->setObjectName("wgtProcessContainer");
    m_pProcessContainer->setFixedHeight(ProcessHeight);
    m_pProcess->setObjectName("wgtProcess");
    m_pProcess->setFixedHeight(ProcessHeight);
    const qint64 tmMidnight = QDateTime(QDate::currentDate(), QTime(0, 0)).toMSecsSinceEpoch();
    // A provisional range around today's midnight, which SetTagTime replaces with one around the
    // tag.
    m_pProcess->Init(tmMidnight - ProcessHalfSpanMs, tmMidnight + ProcessHalfSpanMs);
    m_pProcess->setEnabled(false);
    // The strip sits in its container without a layout, so eventFilter has to pass the container's
    // width on to it.
    m_pProcessContainer->installEventFilter(this);
    m_pProcessContainer->hide();

    m_pRemark->setObjectName("teRemarks");
    m_pRemark->SetMaxLength(MaxRemarkLength);
    m_pRemark->setLimitText(MaxRemarkLength, RemarkTooLongText());
    m_pRemark->setRegExpValidator(NoAngleBracketsPattern, BadCharacterText());

    m_pTime->setObjectName("timeEdit");
    m_pUser->setObjectName("createrEdit");
    m_pObject->setObjectName("tagObjectEdit");
    for (QLineEdit* pEdit : {m_pTime, m_pUser, m_pObject}) {
        pEdit->setReadOnly(true);
        // Focus by click still lets the user select and copy the text, while the Tab key skips
        // these read-only fields.
        pEdit->setFocusPolicy(Qt::ClickFocus);
    }
    SetAlertTipVisible(false);
}

void CTagDialog::BuildForm()
{
    m_pName->setFixedSize(ShortFieldSize);
    m_pTime->setFixedSize(ShortFieldSize);
    m_pStart->setFixedSize(TimeFieldSize);
    m_pEnd->setFixedSize(TimeFieldSize);
    m_pRemark->setFixedWidth(RemarkWidth);
    m_pUser->setFixedSize(LongFieldSize);
    m_pObject->setFixedSize(LongFieldSize);

    auto* pFields = new QGridLayout;
    pFields->addLayout(CaptionedField(tr("Tag Name"), m_pName, true, "nameLabel"), 0, 0);
    pFields->addLayout(CaptionedField(tr("Tagging Time"), m_pTime, false, "label_2"), 0, 1);
    pFields->addLayout(CaptionedField(tr("Start Time"), m_pStart, false, "label_3"), 1, 0);
    pFields->addLayout(CaptionedField(tr("End Time"), m_pEnd, false, "label_4"), 1, 1);
    pFields->addLayout(CaptionedField(tr("Remark"), m_pRemark, false, "label_5"), 2, 0, 1, 2);
    pFields->addLayout(CaptionedField(tr("Added by"), m_pUser, false, "label_6"), 3, 0);
    pFields->addLayout(CaptionedField(tr("Tag Object"), m_pObject, false, "label_7"), 3, 1);
    pFields->setColumnStretch(0, 1);
    pFields->setColumnStretch(1, 1);
    // Row 2 holds the remark, so spare height goes there and the single-line rows keep theirs.
    pFields->setRowStretch(2, 1);

    auto* pLayout = new QVBoxLayout(GetCentralWidget());
    pLayout->setContentsMargins(ToolDialogMargins);
    pLayout->setSpacing(FieldGap);
    pLayout->addWidget(m_pAlertTip);
    pLayout->addLayout(pFields, 1);
    pLayout->addWidget(m_pProcessContainer);

    // The names must match those given to CaptionedField above, since each one is looked up below
    // and used without a check. A null tip means no tooltip. The texts are only marked for
    // translation here and are translated when the tooltip is set.
    const std::pair<const char*, const char*> captions[] = {
        {"nameLabel", nullptr},
        {"label_2", QT_TR_NOOP("Tagging Time")},
        {"label_3", QT_TR_NOOP("Time Before Tag")},
        {"label_4", QT_TR_NOOP("Time After Tag")},
        {"label_5", nullptr},
        {"label_6", QT_TR_NOOP("Added by")},
        {"label_7", QT_TR_NOOP("Tag Object")},
    };
    for (const auto& [szName, szTip] : captions) {
        // This works only after the fields have joined the central widget's layout, which makes
        // the captions descendants of the dialog.
        auto* pCaption = findChild<QLabel*>(szName);
        // The string_view compares the characters; comparing the bare pointers would compare
        // addresses. The two time captions are narrower, like the edits they belong to.
        pCaption->setFixedWidth(std::string_view(szName) == "label_3" || std::string_view(szName) == "label_4"
                                    ? TimeCaptionWidth
                                    : CaptionWidth);
        if (szTip)
            pCaption->setToolTip(tr(szTip));
    }
}

QString CTagDialog::BadCharacterText()
{
    return tr("Cannot use special characters < or >.");
}

QString CTagDialog::NameTooLongText()
{
    return tr("The name must not exceed %1 characters.").arg(MaxNameLength);
}

QString CTagDialog::RemarkTooLongText()
{
    return tr("Remark must not exceed %1 characters.").arg(MaxRemarkLength);
}

// What the window puts in and takes out

CTagDialog::TagInfo_t CTagDialog::InitTagInfo(const QString& strChannelId, int iSessionId,
                                              const Vicore::CInterfaceSetManager* pFacade)
{
    if (!pFacade || !pFacade->GetUserManager() || !pFacade->GetGroupManager())
        return {};
    const auto pLogin = Vicore::GetLoginManager(pFacade, iSessionId);
    if (!pLogin)
        return {};

    UserLogical::CurrentLoginInfo_t login;
    pLogin->GetCurrentLoginInfo(login);
    GroupLogical::ChannelInfo_t channel;
    // Without a group only the channel name is lost; the user name is still returned.
    if (const auto pGroup = Vicore::GetGroup(pFacade, iSessionId))
        pGroup->GetChannelInfoByCode(strChannelId.toStdString(), channel);
    // The order follows the fields of TagInfo_t. Both are strings, so the compiler would not
    // notice a swap.
    return {QString::fromStdString(channel.strName), QString::fromStdString(login.strUserName)};
}

void CTagDialog::SetTagName(const QString& strName)
{
    ShowFromStart(m_pName, strName);
}

// Places the span around the tag: with a tag at 1000, 30 before and 60 after, the edits show the
// times of 970 and 1060. Afterwards the start cannot pass the tag and the end cannot precede it,
// so GetTimeSpan gives no negative part.
void CTagDialog::SetTagTime(qint64 tmTag, qint64 iBefore, qint64 iAfter, const std::string& strChannelId,
                            int iSessionId)
{
    m_tmTag = tmTag;
    ShowFromStart(m_pTime,
                  Vicore::CTimeConvert::GetInstance().GetFormatDeviceTime(tmTag, strChannelId, {}, iSessionId));

    const QDateTime time = QDateTime::fromSecsSinceEpoch(tmTag);
    // Quietly, so that the strip is set once the tag itself is known.
    m_pStart->hideErrorHint();
    {
        const QSignalBlocker blocker(m_pStart);
        // The limit moves before the value. With the limit of an earlier tag still in force, a
        // later start would be cut back to it; the same holds for the minimum of the end below.
        m_pStart->setMaximumDateTime(time);
        m_pStart->setDateTime(time.addSecs(-iBefore));
    }
    m_pEnd->hideErrorHint();
    {
        const QSignalBlocker blocker(m_pEnd);
        m_pEnd->setMinimumDateTime(time);
        m_pEnd->setDateTime(time.addSecs(iAfter));
    }

    // The strip counts in milliseconds, the tag in seconds.
    const qint64 tmTagMs = tmTag * 1000;
    m_pProcess->Init(tmTagMs - ProcessHalfSpanMs, tmTagMs + ProcessHalfSpanMs);
    m_pProcess->InsertTag(tmTagMs);
    // The blocked signals did not reach OnDateTimeChanged, so the highlighted span is brought up
    // to date here, once for both edits.
    UpdateProcessInterval();
}

void CTagDialog::UpdateProcessInterval()
{
    m_pProcess->SetCurOperateInterval(m_pStart->dateTime().toSecsSinceEpoch() * 1000,
                                      m_pEnd->dateTime().toSecsSinceEpoch() * 1000);
}

void CTagDialog::OnTextChanged(const QString& strText)
{
    m_pName->setToolTip(WYGUI::PlainToolTip(strText));
}

void CTagDialog::OnDateTimeChanged(WYGUI::WyDateTimeEdit* pEdit)
{
    pEdit->hideErrorHint();
    UpdateProcessInterval();
}

void CTagDialog::SetUserAndObject(const QString& strUser, const QString& strObject)
{
    ShowFromStart(m_pUser, strUser);
    ShowFromStart(m_pObject, strObject);
}

// Also sets the fixed size of the dialog, so the user cannot resize it. A warning 50 high gives
// 718 by 650; without the warning it is 718 by 540.
void CTagDialog::SetAlertTipVisible(bool bVisible)
{
    m_pAlertTip->setVisible(bVisible);
    // The current height may date from before the layout has run, so the size hint serves as a
    // lower bound.
    const int iTipHeight = std::max(m_pAlertTip->height(), m_pAlertTip->sizeHint().height());
    setFixedSize(DialogSize.width(), bVisible ? iTipHeight + HeightBesideAlertTip : DialogSize.height());
}

// Only the ends are trimmed. Blanks inside the name stay as typed, although CheckName counts a run
// of them as one.
QString CTagDialog::GetTagName() const
{
    return m_pName->text().trimmed();
}

// The reverse of SetTagTime: a tag at 1000 with edits at 970 and 1060 gives 30 and 60.
void CTagDialog::GetTimeSpan(qint64& iBefore, qint64& iAfter) const
{
    iBefore = m_tmTag - m_pStart->dateTime().toSecsSinceEpoch();
    iAfter = m_pEnd->dateTime().toSecsSinceEpoch() - m_tmTag;
}

QString CTagDialog::GetRemark() const
{
    return m_pRemark->toPlainText().trimmed();
}

// Confirming

bool CTagDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Resize keeps the widths equal, and Show covers the first appearance. The event is not
    // consumed but goes on to the base class.
    if (pWatched == m_pProcessContainer && (pEvent->type() == QEvent::Resize || pEvent->type() == QEvent::Show))
        m_pProcess->setFixedWidth(m_pProcessContainer->width());
    return WyCustomDialog::eventFilter(pWatched, pEvent);
}

void CTagDialog::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter)
        OnOkBtnClicked();
    else
        WyCustomDialog::keyPressEvent(pEvent);
}

void CTagDialog::OnOkBtnClicked()
{
    // The checks stop at the first failure, so one attempt shows the hint of one check only, in
    // the order name, span, remark.
    if (CheckName() && CheckSpan() && CheckRemark())
        accept();
}

void CTagDialog::OnCancelBtnClicked()
{
    reject();
}

void CTagDialog::OnCloseBtmClicked()
{
    reject();
}

bool CTagDialog::CheckName()
{
    // Runs of blanks count as one, but a bracket anywhere in what was typed counts.
    const QString strName = m_pName->text().simplified();
    // Stays empty when the name is merely too long, which is how the branch below tells that case
    // from the other two.
    QString strError;
    if (strName.isEmpty())
        strError = tr("Please enter tag name.");
    else if (!RMX::QCommon::IsRegexMatch(NoAngleBracketsPattern, m_pName->text()))
        strError = BadCharacterText();
    else if (strName.size() <= MaxNameLength)
        return true;

    // Only an empty name or a bracket takes the user back to the field.
    if (strError.isEmpty()) {
        m_pName->showErrorHint(NameTooLongText());
        return false;
    }

    m_pName->setFocus();
    m_pName->showErrorHint(strError);
    // With everything selected, the next key typed replaces the rejected name.
    m_pName->selectAll();
    return false;
}

// The two parts add up to the end minus the start, wherever the tag lies between them. Exactly
// 86400 seconds still passes.
bool CTagDialog::CheckSpan()
{
    qint64 iBefore = 0;
    qint64 iAfter = 0;
    GetTimeSpan(iBefore, iAfter);
    if (iBefore + iAfter <= MaxSpanSeconds)
        return true;

    // The end gets the hint only when it alone breaks the limit: 0 before and 90000 after marks
    // the end, whereas 50000 on both sides marks the start.
    const bool bEndAlone = iBefore <= MaxSpanSeconds && iAfter > MaxSpanSeconds;
    (bEndAlone ? m_pEnd : m_pStart)->showErrorHint(tr("The start and end time span is greater than 24 h"));
    return false;
}

bool CTagDialog::CheckRemark()
{
    // Counts the text untrimmed, so what GetRemark returns after a passed check is within the
    // limit too.
    if (m_pRemark->toPlainText().size() > MaxRemarkLength) {
        m_pRemark->showErrorHint(RemarkTooLongText());
        return false;
    }
    // The remark's own validator already shows why.
    return !m_pRemark->errorState();
}

} // namespace WindowModule
