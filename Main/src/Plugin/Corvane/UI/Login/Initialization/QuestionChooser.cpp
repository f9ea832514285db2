/*
 * Shows a list and an answer field for each security question and keeps the chosen questions
 * distinct. SetQuestions stores the questions on offer and fills the lists; each later pick goes
 * through OnCmbIndexChanged to FillLists, which rebuilds them all. FindAnswerFault judges a single
 * answer and HintOf words the fault, while Check also compares the rows with each other. Answers
 * copies whatever the rows hold, so Check has to succeed first.
 */
#include "Corvane/Login/Initialization/QuestionChooser.h"

#include "Corvane/Login/Initialization/AnswerRules.h"
#include "Corvane/Login/Widgets/FormParts.h"
#include "widgets/WyComboBox.h"
#include "widgets/WyLabels.h"
#include "widgets/WyLineEdit.h"

#include <QLayout>

using namespace WYGUI;

namespace Corvane {

using namespace FormParts;

namespace {

constexpr int MaxAnswerLength = 30;

// Uses the tr of CQuestionChooser, so that the texts are looked up in that class's translation
// context although this is a free function. None gives an empty string.
QString HintOf(AnswerFault_e fault)
{
    switch (fault) {
    case AnswerFault_e::Empty:
        return CQuestionChooser::tr("Please enter the answer.");
    case AnswerFault_e::AngleBracket:
        return CQuestionChooser::tr("Special characters < or > are not allowed.");
    case AnswerFault_e::Repetition:
        return CQuestionChooser::tr("For the answer to the security question, the same character must not appear 3 "
                                    "times or more in a row, such as Aaa or 111.");
    case AnswerFault_e::TooShort:
        return CQuestionChooser::tr(
            "Please enter the answer to the security question. It must contain 3 or more characters.");
    case AnswerFault_e::AscendingRun:
        return CQuestionChooser::tr("The answer to the security question must not contain more than 3 consecutive "
                                    "characters such as abc, ABC or 123.");
    case AnswerFault_e::None:
        break;
    }
    return {};
}

} // namespace

CQuestionChooser::CQuestionChooser(QWidget* parent) : QScrollArea(parent)
{
    setObjectName("scrollArea");
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // An answer's error hint floats below its field, as high as this gap: it keeps the hint off the next question's
    // title, and off the buttons below the last answer. The form's own gap above the buttons is part of that room,
    // so that the three rows fit the form without scrolling.
    constexpr int HintRoom = 18;
    QWidget* rows = Column(Create(this, "wgtQuestions"), HintRoom, {}, {0, 0, 0, HintRoom - FootSpacing});
    int number = 1;
    for (Row_t& row : m_rows) {
        // The titles are numbered one ahead of the other widgets: the first row gets label_2,
        // cmbQuestion1 and EditAnswer1. The counter moves on where the answer field is named, so
        // that has to stay the last use in the loop.
        row.pTitle = Create<WyTitleLabel>(rows, QStringLiteral("label_%1").arg(number + 1), TitleSize);
        row.pQuestion = Create<WyComboBox>(rows, QStringLiteral("cmbQuestion%1").arg(number), {0, FieldHeight});
        // With this policy a long question text does not widen the list's size hint.
        row.pQuestion->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        row.pAnswer = Create<WyLineEdit>(rows, QStringLiteral("EditAnswer%1").arg(number++), {0, FieldHeight});
        row.pAnswer->setMaxLength(MaxAnswerLength);
        rows->layout()->addWidget(Column(new QWidget(rows), 4, {row.pTitle, row.pQuestion, row.pAnswer, Stretch}));
        connect(row.pQuestion, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &CQuestionChooser::OnCmbIndexChanged);
    }
    setWidget(rows);
}

void CQuestionChooser::SetQuestions(const UserLogical::SecurityQuestions& questions)
{
    m_vecQuestions = questions;
    Choices chosen = {};
    // With fewer questions than rows the remaining ids stay 0, the same value that
    // OnCmbIndexChanged reads from a list without a selection.
    for (std::size_t i = 0; i < chosen.size() && i < questions.size(); ++i)
        chosen[i] = questions[i].iQuestionId;
    FillLists(chosen);
}

void CQuestionChooser::OnCmbIndexChanged()
{
    Choices chosen;
    // All rows are read again, because one pick changes what the others may offer: the question
    // taken leaves their lists and the one given up returns to them.
    for (std::size_t i = 0; i < chosen.size(); ++i)
        chosen[i] = m_rows[i].pQuestion->currentData().toUInt();
    FillLists(chosen);
}

/// Each row lists its own question and those that no row has.
void CQuestionChooser::FillLists(const Choices& chosen)
{
    // With questions 1 to 5 and the choice 1, 2, 3, the first row lists 1, 4 and 5. If it then
    // picks 4, the second row lists 1, 2 and 5.
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        QComboBox* list = m_rows[i].pQuestion;
        // Clearing and filling a list changes its current index. Without the blocker each change
        // would run OnCmbIndexChanged, which would read half-filled lists and start FillLists
        // again.
        const QSignalBlocker blocker(list);
        list->clear();
        for (const auto& [id, text] : m_vecQuestions) {
            if (id == chosen[i] || std::find(chosen.begin(), chosen.end(), id) == chosen.end())
                list->addItem(QString::fromStdString(text), id);
        }
        // findData gives -1 if the row's question is not in the list; the first entry is selected
        // then.
        list->setCurrentIndex(std::max(0, list->findData(chosen[i])));
    }
}

void CQuestionChooser::ClearAnswers()
{
    for (const Row_t& row : m_rows)
        row.pAnswer->setText({});
    ClearHints();
}

void CQuestionChooser::ClearHints()
{
    for (const Row_t& row : m_rows)
        row.pAnswer->hideErrorHint();
}

void CQuestionChooser::RetranslateUi()
{
    // The loop indexes this array by row, so it needs a title for each element of m_rows.
    const QString titles[] = {tr("Question 1"), tr("Question 2"), tr("Question 3")};
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_rows[i].pTitle->setText(titles[i]);
        m_rows[i].pAnswer->setPlaceholderText(tr("Answer"));
        m_rows[i].pAnswer->setRegExpValidator("^[^<>]*$", HintOf(AnswerFault_e::AngleBracket));
    }
}

bool CQuestionChooser::Check()
{
    ClearHints();
    // all_of stops at the first bad answer, so one field at a time shows a hint and the view
    // scrolls to that one.
    if (!std::all_of(m_rows.begin(), m_rows.end(), [this](const Row_t& row) { return CheckAnswer(row); }))
        return false;

    bool allDiffer = true;
    QStringList earlier;
    // This loop runs to the end and marks each repeated answer but not its first use: with "blue"
    // in all three rows, the second and third are refused. The comparison is case-sensitive, so
    // "Blue" and "blue" count as different.
    for (const Row_t& row : m_rows) {
        if (earlier.contains(row.pAnswer->text()))
            allDiffer = RefuseAnswer(row, tr("You cannot set the same answer to more than one security questions."));
        earlier << row.pAnswer->text();
    }
    return allDiffer;
}

bool CQuestionChooser::CheckAnswer(const Row_t& row)
{
    const AnswerFault_e fault = FindAnswerFault(row.pAnswer->text());
    return fault == AnswerFault_e::None || RefuseAnswer(row, HintOf(fault));
}

bool CQuestionChooser::RefuseAnswer(const Row_t& row, const QString& hint)
{
    ScrollToAnswer(row);
    return Refuse(row.pAnswer, hint);
}

/// Brings a refused answer into view: the first with its question above it, the last by itself, the middle one not.
void CQuestionChooser::ScrollToAnswer(const Row_t& row)
{
    // Rows are told apart by address, so callers must pass an element of m_rows; a copy would
    // match neither end.
    if (&row == &m_rows.front())
        ensureWidgetVisible(row.pTitle, 0, 0);
    else if (&row == &m_rows.back())
        ensureWidgetVisible(row.pAnswer, 0, 0);
}

UserLogical::SecurityQuestions CQuestionChooser::Answers() const
{
    UserLogical::SecurityQuestions answers;
    for (const Row_t& row : m_rows)
        answers.push_back({row.pQuestion->currentData().toUInt(), row.pAnswer->text().toStdString()});
    return answers;
}

QWidget* CQuestionChooser::FirstAnswerField() const
{
    return m_rows.front().pAnswer;
}

} // namespace Corvane
