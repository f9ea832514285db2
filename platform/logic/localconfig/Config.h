#pragma once

#include "base/Json.h"
#include "logic/LogicThread.h"
#include "logic/localconfig/ConfigFields.h"
#include "logic/localconfig/SettingsFile.h"

#include <cstdlib>
#include <mutex>
#include <set>
#include <type_traits>

namespace LocalConfigLogical {

/// One record of the settings, kept in one section of the file. The file holds only what was changed.
template <class Interface>
class CConfig : public Interface
{
public:
    using Record = typename Interface::RecordType;

    CConfig(CSettingsFile& file, const char* pszSection) : m_file(file), m_pszSection(pszSection) {}

    void Load()
    {
        const std::lock_guard lock(m_mutex);
        m_record = Merge({}, m_file.Section(m_pszSection));
    }

    /// Takes over the fields that `root` has in this record's section.
    bool Import(const Json::Value& root) { return Set(Merge(Get(), korm::JsonMember(root, m_pszSection))); }

    Record Get() const override
    {
        const std::lock_guard lock(m_mutex);
        return m_record;
    }

    bool Set(const Record& record) override
    {
        const std::lock_guard lock(m_mutex);
        Json::Value section = m_file.Section(m_pszSection);
        std::set<decltype(Interface::ObserverType::Param::eKind)> changes;
        VisitFields(record, [&](const char* pszName, auto pField, auto eChange) {
            if (record.*pField == m_record.*pField)
                return;
            section[pszName] = ToJson(record.*pField);
            changes.insert(eChange);
        });
        if (!changes.empty() && !m_file.SetSection(m_pszSection, section))
            return false;

        m_record = record;
        for (const auto eChange : changes)
            Logic::PostNotice(*this, {eChange});
        return true;
    }

private:
    static Record Merge(Record record, const Json::Value& section)
    {
        VisitFields(record, [&](const char* pszName, auto pField, auto /*eChange*/) {
            Read(korm::JsonMember(section, pszName), record.*pField);
        });
        return record;
    }

    /// A missing value, or one of another type, leaves the field as it is.
    template <class Field>
    static void Read(const Json::Value& value, Field& field)
    {
        if constexpr (std::is_same_v<Field, bool>) {
            field = korm::JsonBool(value, field);
        } else if constexpr (std::is_same_v<Field, std::string>) {
            field = korm::JsonText(value, field);
        } else if constexpr (std::is_scalar_v<Field>) {
            field = static_cast<Field>(korm::JsonInt(value, static_cast<int>(field)));
        } else if (value.isObject()) {
            field.clear();
            for (const std::string& strKey : value.getMemberNames())
                field[std::atoi(strKey.c_str())] = korm::JsonBool(value[strKey]);
        }
    }

    template <class Field>
    static Json::Value ToJson(const Field& field)
    {
        if constexpr (std::is_enum_v<Field>) {
            return static_cast<int>(field);
        } else if constexpr (std::is_constructible_v<Json::Value, Field>) {
            return field;
        } else {
            Json::Value object(Json::objectValue);
            for (const auto& [iKey, bValue] : field)
                object[std::to_string(iKey)] = bValue;
            return object;
        }
    }

    CSettingsFile& m_file;
    const char* const m_pszSection;
    mutable std::mutex m_mutex;
    Record m_record;
};

} // namespace LocalConfigLogical
