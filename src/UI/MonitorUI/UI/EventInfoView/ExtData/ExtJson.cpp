/*
 * Turns an alarm's JSON text into a tree of values that are looked up by key and converted on
 * demand. Parse checks length and nesting, then reads the text into one shared boost tree;
 * operator[] and Children hand out further values that point into that tree. Malformed text gives
 * a missing value instead of an exception, and converting a missing value gives empty text or 0.
 */
#include "MonitorUI/UI/EventInfoView/ExtData/ExtJson.h"

#define BOOST_BIND_GLOBAL_PLACEHOLDERS
#include <boost/property_tree/json_parser.hpp>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <regex>
#include <sstream>

namespace MonitorUI {

namespace {

using boost::property_tree::ptree;

constexpr int MaxTextLength = 1024 * 1024;
constexpr int MaxDepth = 64;

/// The parser recurses once per level, so the depth has to be known before it starts.
bool IsNestedTooDeeply(const std::string& strText)
{
    int iDepth = 0;
    bool bInString = false;
    for (size_t i = 0; i < strText.size(); ++i) {
        const char c = strText[i];
        // Brackets inside strings do not count, and a backslash skips the character after it, so
        // an escaped quote does not end the string.
        if (c == '"')
            bInString = !bInString;
        else if (bInString)
            i += c == '\\';
        else if (c == '{' || c == '[')
            ++iDepth;
        else if (c == '}' || c == ']')
            --iDepth;
        // The limit is inclusive: 64 open brackets pass, the 65th ends the scan.
        if (iDepth > MaxDepth)
            return true;
    }
    return false;
}

/// An optional sign and nothing but decimal digits after it.
bool IsWholeNumber(const std::string& strText)
{
    const size_t iFirstDigit = !strText.empty() && (strText[0] == '+' || strText[0] == '-') ? 1 : 0;
    return iFirstDigit < strText.size()
           && std::all_of(strText.begin() + iFirstDigit, strText.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// Digits with an optional fraction and exponent; no blanks, no words such as "inf".
bool IsDecimalNumber(const std::string& strText)
{
    static const std::regex pattern(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
    return std::regex_match(strText, pattern);
}

} // namespace

qint64 CExtJson::WholeNumber(const std::string& strText, qint64 iMin, qint64 iMax)
{
    // strtoll alone would accept leading blanks and stop quietly at other characters, so "12.7"
    // would become 12 here instead of 0.
    if (!IsWholeNumber(strText))
        return 0;
    // strtoll reports overflow only through errno, and does not clear an old value there.
    errno = 0;
    const long long iValue = std::strtoll(strText.c_str(), nullptr, 10);
    return errno == ERANGE || iValue < iMin || iValue > iMax ? 0 : iValue;
}

CExtJson CExtJson::Parse(const QString& strText)
{
    // The size is tested before the conversion, so an oversized text costs neither a copy nor a
    // scan.
    if (strText.isEmpty() || strText.size() > MaxTextLength)
        return {};
    const std::string strBytes = strText.toStdString();
    if (IsNestedTooDeeply(strBytes))
        return {};

    auto pRoot = std::make_shared<ptree>();
    try {
        std::istringstream stream(strBytes);
        boost::property_tree::read_json(stream, *pRoot);
    } catch (const boost::property_tree::ptree_error&) {
        return {};
    }
    return CExtJson(pRoot);
}

CExtJson CExtJson::operator[](const char* szKey) const
{
    if (!m_pNode)
        return {};
    for (const auto& [strKey, child] : *m_pNode) {
        // The child pointer shares ownership of the whole document, so a member stays valid after
        // its parent value is gone.
        if (strKey == szKey)
            return CExtJson(Node(m_pNode, &child));
    }
    return {};
}

std::vector<CExtJson> CExtJson::Children() const
{
    std::vector<CExtJson> vecChildren;
    if (m_pNode) {
        for (const auto& member : *m_pNode)
            vecChildren.push_back(CExtJson(Node(m_pNode, &member.second)));
    }
    return vecChildren;
}

std::string CExtJson::Bytes() const
{
    return m_pNode ? m_pNode->data() : std::string();
}

QString CExtJson::Text() const
{
    return QString::fromStdString(Bytes());
}

int CExtJson::LeadingInt() const
{
    // Narrowing is clamped, so "3000000000" gives INT_MAX instead of wrapping.
    return int(std::clamp<qint64>(LeadingInt64(), INT_MIN, INT_MAX));
}

qint64 CExtJson::LeadingInt64() const
{
    return std::strtoll(Bytes().c_str(), nullptr, 10);
}

int CExtJson::WholeInt() const
{
    return int(WholeNumber(Bytes(), INT_MIN, INT_MAX));
}

qint64 CExtJson::WholeInt64() const
{
    return WholeNumber(Bytes(), LLONG_MIN, LLONG_MAX);
}

float CExtJson::Float() const
{
    const std::string strText = Bytes();
    if (!IsDecimalNumber(strText))
        return 0;
    const float fValue = std::strtof(strText.c_str(), nullptr);
    // A well-formed number can still overflow: "1e50" becomes infinity and so gives 0.
    return qIsFinite(fValue) ? fValue : 0;
}

std::string CExtJson::ToJson() const
{
    // A plain value cannot be written as a document of its own; an empty object can.
    if (!m_pNode || (m_pNode->empty() && !m_pNode->data().empty()))
        return {};
    std::ostringstream stream;
    try {
        boost::property_tree::write_json(stream, *m_pNode);
    } catch (const boost::property_tree::ptree_error&) {
        return {};
    }
    return stream.str();
}

void CExtJson::ReadInto(QString& strTarget) const
{
    if (m_pNode)
        strTarget = Text();
}

void CExtJson::ReadInto(std::string& strTarget) const
{
    if (m_pNode)
        strTarget = Bytes();
}

} // namespace MonitorUI
