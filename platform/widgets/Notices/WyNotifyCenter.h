#pragma once

#include <QFrame>

class QScrollArea;

namespace WYGUI {

class WyEmptyPage;
class WyNoticeCard;

/// Lists the notices kept in the notification centre.
class WyNotifyCenter : public QFrame
{
    Q_OBJECT

public:
    explicit WyNotifyCenter(QWidget* parent);

    /// Replaces the rows, and takes the new ones over.
    void SetCards(const QList<WyNoticeCard*>& cards);

signals:
    void SignalClear();

private:
    QScrollArea* m_pList;
    WyEmptyPage* m_pEmpty;
    QWidget* m_pClear;
};

} // namespace WYGUI
