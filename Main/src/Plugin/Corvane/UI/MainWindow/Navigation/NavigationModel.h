#pragma once

#include "widgets/WySingleton.h"

#include <QMap>
#include <QString>

namespace Corvane {

/// The page that was last chosen in each module widget, in whichever window.
class CNavigationModel : public WYGUI::WySingleton<CNavigationModel>
{
public:
    void SetModuleId(const QString& strWidgetId, const QString& strModuleId) { m_moduleIds[strWidgetId] = strModuleId; }
    /// Empty when none was chosen yet.
    QString GetModuleId(const QString& strWidgetId) const { return m_moduleIds.value(strWidgetId); }

private:
    QMap<QString, QString> m_moduleIds;
};

} // namespace Corvane
