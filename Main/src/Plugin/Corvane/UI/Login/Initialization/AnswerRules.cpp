#include "Corvane/Login/Initialization/AnswerRules.h"

#include <QRegularExpression>

namespace Corvane {

namespace {

constexpr int MinAnswerLength = 3;
constexpr int ForbiddenRunLength = 3;

bool HasAscendingRun(const QString& text)
{
    int run = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (!text[i].isLetterOrNumber())
            run = 0;
        else
            run = run > 0 && text[i].unicode() == text[i - 1].unicode() + 1 ? run + 1 : 1;
        if (run == ForbiddenRunLength)
            return true;
    }
    return false;
}

} // namespace

AnswerFault_e FindAnswerFault(const QString& answer)
{
    static const QRegularExpression repetition(R"((.)\1{2})");

    if (answer.isEmpty())
        return AnswerFault_e::Empty;
    if (answer.contains('<') || answer.contains('>'))
        return AnswerFault_e::AngleBracket;
    if (answer.toLower().contains(repetition))
        return AnswerFault_e::Repetition;
    if (answer.size() < MinAnswerLength)
        return AnswerFault_e::TooShort;
    return HasAscendingRun(answer) ? AnswerFault_e::AscendingRun : AnswerFault_e::None;
}

} // namespace Corvane
