#include "facade/UIPluginMessage.h"
#include "pages/frame/Page.h"
#include "widgets/WyMessageNotify.h"

#include <QBoxLayout>

namespace Pages {
namespace {

constexpr int ListWidth = 880;

/// The notices that the message notifier has kept.
class CNotificationPage : public CPage
{
public:
    CNotificationPage(const PageContext_t& context, QWidget* parent) : CPage(context, parent)
    {
        QWidget* pList = WYGUI::WyMessageNotify::Instance().CreateNotificationCenter(this);
        pList->setFixedWidth(ListWidth);
        auto* pLayout = new QHBoxLayout(this);
        pLayout->setContentsMargins(0, 24, 0, 24);
        pLayout->addWidget(pList);
    }

    /// The shell asks after each new notice, which a user who is looking at the list has seen.
    QVariant GetValue(int iQuery) const override
    {
        if (iQuery != Vicore::PluginValue::HasUnreadNotices)
            return {};
        return !isVisible() && !WYGUI::WyMessageNotify::Instance().GetCenterNotices().isEmpty();
    }
};

MODULE_PAGE(CNotificationPage, "NotificationCenterWidget")

} // namespace
} // namespace Pages
