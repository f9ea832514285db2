#pragma once

#include "widgets/WySingleton.h"

#include <QMap>
#include <QString>

#include <optional>

namespace Corvane {

/// The page that was last chosen in each module widget, in whichever window.
class CNavigationModel : public WYGUI::WySingleton<CNavigationModel>
{
public:
    void SetModuleId(const QString& strWidgetId, const QString& strModuleId) { m_moduleIds[strWidgetId] = strModuleId; }
    /// Nothing when none was chosen yet.
    std::optional<QString> GetModuleId(const QString& strWidgetId) const
    {
        const auto found = m_moduleIds.constFind(strWidgetId);
        return found == m_moduleIds.constEnd() ? std::nullopt : std::optional<QString>(*found);
    }

private:
    QMap<QString, QString> m_moduleIds;
};

} // namespace Corvane
