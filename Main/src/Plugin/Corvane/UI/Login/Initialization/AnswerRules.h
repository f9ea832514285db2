#pragma once

#include <QString>

namespace Corvane {

/// What is wrong with the answer to a security question; the first rule that applies.
enum class AnswerFault_e { None, Empty, AngleBracket, Repetition, TooShort, AscendingRun };

AnswerFault_e FindAnswerFault(const QString& answer);

} // namespace Corvane
