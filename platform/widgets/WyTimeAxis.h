#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

namespace WYGUI {

/// A strip of time with a scale, tag marks and one highlighted interval. Times are milliseconds since the epoch.
class WyTimeAxis : public QWidget
{
    Q_OBJECT

public:
    explicit WyTimeAxis(QWidget* parent = nullptr) : QWidget(parent) {}

    /// Shows that span, without marks or interval.
    void Init(qint64 begin, qint64 end);
    void InsertTag(qint64 time);
    void SetCurOperateInterval(qint64 begin, qint64 end);
    QPair<qint64, qint64> GetCurOperateInterval() const { return {m_iIntervalBegin, m_iIntervalEnd}; }
    QPair<qint64, qint64> GetRange() const { return {m_iBegin, m_iEnd}; }
    const QList<qint64>& GetTags() const { return m_tags; }

    QSize sizeHint() const override { return {400, 36}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int XOf(qint64 time) const;

    qint64 m_iBegin = 0;
    qint64 m_iEnd = 0;
    qint64 m_iIntervalBegin = 0;
    qint64 m_iIntervalEnd = 0;
    QList<qint64> m_tags;
};

} // namespace WYGUI
