/*
 * Offers a fixed list of questions, keeps hashes of the administrator's answers and limits wrong
 * attempts. SetAnswers replaces the whole set, Chosen returns its questions in the stored order,
 * and CheckAnswers expects the answers in that order too. Each failure is a row with its time,
 * from which LockInfo works out the attempts left, so a lock ends by itself. The failures belong
 * to the site as a whole, not to whoever is asking.
 */
#include "site/account/SecurityQuestions.h"

#include "site/user/PasswordHash.h"

#include <QCoreApplication>

#include <ctime>
#include <set>

using namespace UserLogical;

namespace Site {
namespace {

/// A question's id is its place in this list, counted from 1, so new ones go to the end.
constexpr const char* Questions[] = {
    QT_TRANSLATE_NOOP("SecurityQuestions", "In which town did you first go to school?"),
    QT_TRANSLATE_NOOP("SecurityQuestions", "What was the name of your first pet?"),
    QT_TRANSLATE_NOOP("SecurityQuestions", "What was your favorite book as a child?"),
    QT_TRANSLATE_NOOP("SecurityQuestions", "What was the family name of your first manager?"),
    QT_TRANSLATE_NOOP("SecurityQuestions", "Where did you spend your first holiday abroad?"),
    QT_TRANSLATE_NOOP("SecurityQuestions", "What was the first concert you went to?"),
    QT_TRANSLATE_NOOP("SecurityQuestions", "Which dish did you first learn to cook?"),
    QT_TRANSLATE_NOOP("SecurityQuestions", "What was the make of your first bicycle?"),
};

SecurityQuestion_t QuestionOf(std::uint32_t iId)
{
    // Ids start at 1, so 1 is Questions[0]; with eight questions, 0 and 9 are refused before the
    // array is read.
    if (iId < 1 || iId > std::size(Questions))
        throw CError(ResultCode::InvalidParameter, "There is no such question");
    return {iId, QCoreApplication::translate("SecurityQuestions", Questions[iId - 1]).toStdString()};
}

} // namespace

SITE_MODULE(CSecurityQuestions, "questions")

const char* CSecurityQuestions::Schema() const
{
    // Inserts leave out position, so SQLite numbers the rows upwards and keeps the order in which
    // the answers were given.
    return R"(
        CREATE TABLE IF NOT EXISTS security_answer (
            position INTEGER PRIMARY KEY,
            question_id INTEGER NOT NULL,
            answer_hash TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS answer_failure (time INTEGER NOT NULL);)";
}

SecurityQuestions CSecurityQuestions::Offered()
{
    SecurityQuestions questions;
    for (std::uint32_t iId = 1; iId <= std::size(Questions); ++iId)
        questions.push_back(QuestionOf(iId));
    return questions;
}

SecurityQuestions CSecurityQuestions::Chosen() const
{
    SecurityQuestions questions;
    for (const CRow& row : Store().Query("SELECT question_id FROM security_answer ORDER BY position"))
        questions.push_back(QuestionOf(row.Int(0)));
    return questions;
}

void CSecurityQuestions::SetAnswers(const SecurityQuestions& answers)
{
    // Holds the different ids that have an answer. Questions 1, 2 and 2 give three answers but
    // only two ids, and are refused; an answer without text is missing from the set in the same
    // way.
    std::set<std::uint32_t> answered;
    for (const SecurityQuestion_t& answer : answers) {
        if (!answer.strText.empty())
            answered.insert(QuestionOf(answer.iQuestionId).iQuestionId);
    }
    if (answers.size() != SecurityQuestionCount || answered.size() != answers.size())
        throw CError(ResultCode::InvalidParameter, "Three different questions need an answer");

    Store().Transaction([&] {
        Store().Execute("DELETE FROM security_answer");
        for (const SecurityQuestion_t& answer : answers)
            Store().Execute("INSERT INTO security_answer (question_id, answer_hash) VALUES (?, ?)", answer.iQuestionId,
                            HashSecret(answer.strText));
    });
}

void CSecurityQuestions::CheckAnswers(const SecurityQuestions& answers)
{
    const int iAttemptsLeft = LockInfo().iAttemptsLeft;
    // A locked attempt ends before the answers are looked at and adds no failure, so trying again
    // does not prolong the lock.
    if (iAttemptsLeft == 0)
        throw CError(ResultCode::AnswersLocked, "Too many wrong answers");

    const bool bCorrect = AreCorrect(answers);
    // With all attempts left, any rows still there are out of date. They must go before a new
    // failure is added, or its fresh time would make the old ones count again.
    if (bCorrect || iAttemptsLeft == MaxFailedAttempts)
        Store().Execute("DELETE FROM answer_failure");
    if (bCorrect)
        return;
    Store().Execute("INSERT INTO answer_failure VALUES (?)", std::time(nullptr));
    // With one attempt left, this failure was the last one allowed, so the caller learns of the
    // lock at once.
    throw CError(iAttemptsLeft == 1 ? ResultCode::AnswersLocked : ResultCode::WrongAnswers, "Wrong answers");
}

QuestionLockInfo_t CSecurityQuestions::LockInfo() const
{
    // Failures are forgotten a lock time after the last one, whether or not they led to a lock.
    const CRow failures = *Store().QueryOne("SELECT count(*), max(time) FROM answer_failure");
    // The time runs from the latest failure: if that was at 1000 and the lock time were 600, at
    // 1200 there would be 400 seconds left.
    const auto iSecondsLeft = failures.Int64(1) + AccountLockSeconds - std::time(nullptr);

    QuestionLockInfo_t info;
    // The seconds are filled in after the first failure already, so only iAttemptsLeft == 0 means
    // that the questions are locked.
    if (iSecondsLeft > 0) {
        info.iAttemptsLeft = std::max(0, MaxFailedAttempts - failures.Int(0));
        info.iLockSeconds = static_cast<int>(iSecondsLeft);
    }
    return info;
}

bool CSecurityQuestions::AreCorrect(const SecurityQuestions& answers) const
{
    const auto stored = Store().Query("SELECT question_id, answer_hash FROM security_answer ORDER BY position");
    // Without the test for an empty table, an empty list of answers would count as correct on a
    // site that has none stored.
    if (stored.empty() || stored.size() != answers.size())
        return false;

    // Every answer is checked, so that the time taken does not tell which one was wrong.
    bool bCorrect = true;
    for (std::size_t i = 0; i < stored.size(); ++i)
        bCorrect &= stored[i].Int64(0) == answers[i].iQuestionId && MatchesHash(answers[i].strText, stored[i].Text(1));
    return bCorrect;
}

} // namespace Site
