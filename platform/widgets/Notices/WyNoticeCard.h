#pragma once

#include "widgets/WyNotice.h"

#include <QFrame>

#include <functional>

class QBoxLayout;

namespace WYGUI {

/// One notice. Without a parent it floats and times out; with one it is a row of the notification centre.
class WyNoticeCard : public QFrame
{
    Q_OBJECT

public:
    WyNoticeCard(const Notice_t& notice, QWidget* parent);

    const Notice_t& GetNotice() const { return m_notice; }

signals:
    /// The time ran out, or the user closed the card or followed one of its links.
    void SignalDismissed();
    void SignalPlayRecord(const QString& path);
    void SignalAction(const QString& extData);
    void SignalShowDetail(const WYGUI::Notice_t& notice);

private:
    QBoxLayout* CreateTextColumn();
    QBoxLayout* CreateLinks();
    void AddLink(QBoxLayout* row, const QString& text, const std::function<void()>& follow);
    void Float(QBoxLayout* row);

    Notice_t m_notice;
};

} // namespace WYGUI
