#pragma once

#include <QString>
#include <QVariant>

namespace Vicore {

inline constexpr auto LocalConfigFile = "Localcfg.ini";

/// The client's INI files: UTF-8, names without regard to case, every value one text. Each call reads the file
/// anew, so outside edits are seen at once; a write keeps comments and order. An empty folder means the local data
/// folder. Any thread may call.
class CLocalIniFile
{
public:
    /// Invalid when the entry is missing.
    static QVariant ReadValue(const QString& strSection, const QString& strKey,
                              const QString& strFile = LocalConfigFile, const QString& strFolder = {});
    static bool WriteValue(const QString& strSection, const QString& strKey, const QVariant& vtValue,
                           const QString& strFile = LocalConfigFile, const QString& strFolder = {});
    static bool RemoveValue(const QString& strSection, const QString& strKey, const QString& strFile = LocalConfigFile,
                            const QString& strFolder = {});
};

} // namespace Vicore
