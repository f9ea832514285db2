#include "Corvane/Login/Widgets/AnswerFields.h"

#include "Corvane/Login/Widgets/FormParts.h"

#include <QLayout>

namespace Corvane {

using namespace FormParts;

CAnswerFields::CAnswerFields(QWidget* parent, const QString& fieldName) : QWidget(parent)
{
    setObjectName("widgetQuestion");
    Column(this, FieldSpacing, {});
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const QString number = QString::number(i + 1);
        m_titles[i] = Create<WYGUI::WyTitleLabel>(this, "lbQuestion" + number, TitleSize);
        m_titles[i]->setTextFormat(Qt::PlainText);
        m_fields[i] = Create<WYGUI::WyLineEdit>(this, fieldName + number, FieldSize);
        layout()->addWidget(Titled(m_titles[i], m_fields[i]));
    }
    setFocusProxy(m_fields.front());
}

void CAnswerFields::SetQuestions(const UserLogical::SecurityQuestions& questions)
{
    m_vecQuestions = questions;
    for (std::size_t i = 0; i < m_titles.size(); ++i)
        SetTextAndTip(m_titles[i], i < questions.size() ? QString::fromStdString(questions[i].strText) : QString());
}

void CAnswerFields::ClearAnswers()
{
    for (WYGUI::WyLineEdit* field : m_fields) {
        field->setText({});
        field->hideErrorHint();
    }
}

bool CAnswerFields::Check()
{
    for (WYGUI::WyLineEdit* field : m_fields) {
        if (field->text().isEmpty())
            return Refuse(field, tr("Please enter the answer."));
    }
    return true;
}

UserLogical::SecurityQuestions CAnswerFields::Answers() const
{
    UserLogical::SecurityQuestions answers = m_vecQuestions;
    for (std::size_t i = 0; i < answers.size(); ++i)
        answers[i].strText = i < m_fields.size() ? m_fields[i]->text().toStdString() : std::string();
    return answers;
}

QString CAnswerFields::TooManyAttemptsText(int secondsToWait)
{
    return tr("You have made too many attempts to answer your security questions. Please try again in %1 s.")
        .arg(secondsToWait);
}

} // namespace Corvane
