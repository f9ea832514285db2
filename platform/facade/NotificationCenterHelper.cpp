/*
 * Takes a notice from any thread, brings it to the thread the helper lives on, hands it to the
 * widget library's notifier and then signals that it was filed. Init has to run first, on the
 * thread that is to do the filing.
 */
#include "facade/NotificationCenterHelper.h"

#include "base/Log.h"
#include "widgets/WyMessageNotify.h"

#include <QThread>

#include <array>
#include <utility>

using WYGUI::NoticeKind_e;

namespace Vicore {
namespace {

// The count is part of the type and must follow the rows: too small does not compile, too large
// leaves entries with a null name.
constexpr std::array<std::pair<const char*, NoticeKind_e>, 9> KindNames{{
    {"Text", NoticeKind_e::Text},
    {"Success", NoticeKind_e::Success},
    {"Warning", NoticeKind_e::Warning},
    {"Error", NoticeKind_e::Error},
    {"Detail", NoticeKind_e::Detail},
    {"Picture", NoticeKind_e::Picture},
    {"Record", NoticeKind_e::Record},
    {"TextFile", NoticeKind_e::TextFile},
    {"Alert", NoticeKind_e::Alert},
}};

NoticeKind_e KindOfName(const QString& strKind)
{
    for (const auto& [name, eKind] : KindNames) {
        if (strKind == QLatin1String(name))
            return eKind;
    }
    return NoticeKind_e::Text;
}

} // namespace

void CNotificationCenterHelper::Init()
{
    if (thread() != QThread::currentThread()) {
        // Only the owning thread may hand the object on; the singleton is made before anyone uses it.
        moveToThread(QThread::currentThread());
    }
    m_bInitialised = true;
}

void CNotificationCenterHelper::EnterNotificationCenter(const QString& strKind, const QString& strText,
                                                        const QString& strTitle, const QString& strDetail,
                                                        const QString& strExtData)
{
    if (QThread::currentThread() != thread()) {
        // The lambda copies the texts, so the caller may return before it runs. It runs in the
        // owning thread's event loop, where the second call passes the thread test.
        QMetaObject::invokeMethod(
            this, [=] { EnterNotificationCenter(strKind, strText, strTitle, strDetail, strExtData); },
            Qt::QueuedConnection);
        return;
    }
    if (strText.isEmpty())
        return;
    // Only a warning: the notice is still filed, on whichever thread owns the helper.
    if (!m_bInitialised)
        KLOG_WARNING("Notification centre entry before Init: %s", qUtf8Printable(strKind));

    WYGUI::Notice_t notice;
    notice.eKind = KindOfName(strKind);
    notice.strText = strText;
    notice.strTitle = strTitle;
    notice.strDetail = strDetail;
    notice.strExtData = strExtData;
    WYGUI::WyMessageNotify::Instance().EnterNotificationCenter(notice);
    // Emitted after filing, so that a directly connected slot already finds the notice there.
    emit SgnEnterNotificationCenter();
}

} // namespace Vicore
