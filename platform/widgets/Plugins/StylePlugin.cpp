/*
 * Creates a new WyStyle for the one key it knows, compared without regard to case, and returns
 * null for other keys.
 */
#include "widgets/WyStyle.h"

#include <QStylePlugin>

namespace WYGUI {

/// Offers WyStyle to QStyleFactory.
class WyStylePlugin : public QStylePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "StylePlugin.json")

public:
    QStyle* create(const QString& key) override
    {
        return key.compare("WyStyle_Plugin", Qt::CaseInsensitive) == 0 ? new WyStyle : nullptr;
    }
};

} // namespace WYGUI

#include "StylePlugin.moc"
