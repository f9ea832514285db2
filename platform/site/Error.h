#pragma once

#include "api/ResultCode.h"

#include <stdexcept>
#include <string>

namespace Site {

/// The site refuses a request. The code goes to the client; the text, one line, to the log or the administrator.
class CError : public std::runtime_error
{
public:
    CError(int iCode, const std::string& strText) : std::runtime_error(strText), m_iCode(iCode) {}

    int Code() const { return m_iCode; }

private:
    int m_iCode;
};

/// The code of a request that the site was told to leave unanswered.
inline constexpr int NoAnswer = -9999;

} // namespace Site
