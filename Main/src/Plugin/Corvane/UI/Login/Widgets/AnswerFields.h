#pragma once

#include "api/user/AccountRecords.h"
#include "widgets/WyLabels.h"
#include "widgets/WyLineEdit.h"

#include <array>

namespace Corvane {

/// An account's security questions, each above the field for its answer.
class CAnswerFields : public QWidget
{
    Q_OBJECT

public:
    /// The fields are named `fieldName` with 1, 2 or 3 appended.
    CAnswerFields(QWidget* parent, const QString& fieldName);

    void SetQuestions(const UserLogical::SecurityQuestions& questions);
    void ClearAnswers();

    /// Whether all are answered. If not, the first empty field says so.
    bool Check();
    UserLogical::SecurityQuestions Answers() const;

    WYGUI::WyLineEdit* LastField() const { return m_fields.back(); }

    static QString TooManyAttemptsText(int secondsToWait);

private:
    std::array<WYGUI::WyTitleLabel*, UserLogical::SecurityQuestionCount> m_titles;
    std::array<WYGUI::WyLineEdit*, UserLogical::SecurityQuestionCount> m_fields;
    UserLogical::SecurityQuestions m_vecQuestions;
};

} // namespace Corvane
