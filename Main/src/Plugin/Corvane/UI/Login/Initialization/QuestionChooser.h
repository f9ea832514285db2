#pragma once

#include "api/user/AccountRecords.h"

#include <QScrollArea>

#include <array>

class QComboBox;
class QLabel;

namespace WYGUI {
class WyLineEdit;
}

namespace Corvane {

/// Three rows in which the administrator picks different security questions and answers them.
class CQuestionChooser : public QScrollArea
{
    Q_OBJECT

public:
    explicit CQuestionChooser(QWidget* parent = nullptr);

    /// The rows start with the first three.
    void SetQuestions(const UserLogical::SecurityQuestions& questions);
    void ClearAnswers();
    void ClearHints();
    void RetranslateUi();

    /// Whether the answers are good enough and differ. If not, the fields at fault say why.
    bool Check();
    UserLogical::SecurityQuestions Answers() const;

    QWidget* FirstAnswerField() const;

private:
    struct Row_t
    {
        QLabel* pTitle = nullptr;
        QComboBox* pQuestion = nullptr;
        WYGUI::WyLineEdit* pAnswer = nullptr;
    };
    using Choices = std::array<std::uint32_t, UserLogical::SecurityQuestionCount>;

    void OnCmbIndexChanged();
    void FillLists(const Choices& chosen);
    bool CheckAnswer(const Row_t& row);
    bool RefuseAnswer(const Row_t& row, const QString& hint);
    void ScrollToAnswer(const Row_t& row);

    std::array<Row_t, UserLogical::SecurityQuestionCount> m_rows;
    UserLogical::SecurityQuestions m_vecQuestions;
};

} // namespace Corvane
