#include "facade/DownloadTaskManager.h"
#include "pages/frame/Page.h"

namespace Pages {
namespace {

/// The downloads of this session.
class CTaskPage : public CPage
{
public:
    CTaskPage(const PageContext_t& context, QWidget* parent) : CPage(context, parent)
    {
        LayOutWithHeading(Vicore::CDownloadTaskManager::GetInstance().CreateTaskView(this));
    }
};

MODULE_PAGE(CTaskPage, "TaskCenter")

} // namespace
} // namespace Pages
