#pragma once

#include "api/user/AccountRecords.h"
#include "site/Module.h"

namespace Site {

/// The questions that a site offers, and the hashed answers of its administrator.
class CSecurityQuestions : public CModule
{
public:
    using CModule::CModule;

    const char* Schema() const override;

    static UserLogical::SecurityQuestions Offered();
    /// Empty until the site is initialised.
    UserLogical::SecurityQuestions Chosen() const;
    void SetAnswers(const UserLogical::SecurityQuestions& answers);

    /// Counts wrong answers. Throws WrongAnswers, or AnswersLocked after too many.
    void CheckAnswers(const UserLogical::SecurityQuestions& answers);
    UserLogical::QuestionLockInfo_t LockInfo() const;

private:
    bool AreCorrect(const UserLogical::SecurityQuestions& answers) const;
};

} // namespace Site
