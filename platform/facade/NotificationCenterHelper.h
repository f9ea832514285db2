#pragma once

#include "widgets/WySingleton.h"

#include <QObject>
#include <QString>

namespace Vicore {

/// Files notices in the notification centre without showing them, and tells who listens that one was filed.
/// After Init, entries may be made on any thread; they are filed on the thread that called Init.
class CNotificationCenterHelper : public QObject, public WYGUI::WySingleton<CNotificationCenterHelper>
{
    Q_OBJECT

public:
    /// Binds the helper to the calling thread, which owns the widget library's notifier.
    void Init();
    bool IsInitialised() const { return m_bInitialised; }

    /// `strKind` names the notice's kind as the notifier does: "Text", "Success", "Warning", "Error", "Detail",
    /// "Picture", "Record", "TextFile" or "Alert"; an unknown name files a text notice. An empty text files nothing.
    void EnterNotificationCenter(const QString& strKind, const QString& strText, const QString& strTitle,
                                 const QString& strDetail, const QString& strExtData);

signals:
    void SgnEnterNotificationCenter();

private:
    bool m_bInitialised = false;
};

} // namespace Vicore
