#pragma once

#include <QString>
#include <boost/property_tree/ptree_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace MonitorUI {

/// A value in an alarm's extended data, or a missing one, whose members are all missing too.
///
/// Devices are careless with JSON types, so every value is kept as the text it was written in and converted on
/// request. Of two members with one key, the first counts.
class CExtJson
{
public:
    /// Missing when the text is not well-formed, or is too long or too deeply nested to be an alarm's.
    static CExtJson Parse(const QString& strText);

    explicit operator bool() const { return m_pNode != nullptr; }
    CExtJson operator[](const char* szKey) const;
    /// The elements of an array or the members of an object.
    std::vector<CExtJson> Children() const;

    /// Empty for an object, an array and a missing value.
    std::string Bytes() const;
    QString Text() const;
    /// The digits that the text begins with: "12.7" gives 12.
    int LeadingInt() const;
    qint64 LeadingInt64() const;
    /// 0 unless the whole text is such a number, without blanks around it, and in range.
    int WholeInt() const;
    qint64 WholeInt64() const;
    /// 0 unless the whole text is a decimal number.
    float Float() const;
    /// The whole-text rule for a text that is not a value of its own.
    static qint64 WholeNumber(const std::string& strText, qint64 iMin, qint64 iMax);
    /// An object or array as a JSON document of its own; empty for anything else.
    std::string ToJson() const;

    // These leave the target alone when the value is missing.
    void ReadInto(QString& strTarget) const;
    void ReadInto(std::string& strTarget) const;

private:
    using Node = std::shared_ptr<const boost::property_tree::ptree>;

    CExtJson() = default;
    explicit CExtJson(Node pNode) : m_pNode(std::move(pNode)) {}

    Node m_pNode; ///< keeps the whole document alive
};

} // namespace MonitorUI
