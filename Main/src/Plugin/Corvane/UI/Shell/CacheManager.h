#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

namespace Corvane {

/// Keeps each picture cache to its newest files, and empties the whole cache when it is destroyed.
/// It must be owned by a shared pointer.
class CCacheManager : public QObject, public std::enable_shared_from_this<CCacheManager>
{
    Q_OBJECT

public:
    CCacheManager();
    ~CCacheManager() override;

    /// The cache belongs to another running client: neither trim nor empty it.
    void Disown();

protected slots:
    void OnClearTimerOut();

private:
    const QString m_strCacheDir;
    QTimer m_timer;
    bool m_bOwned = true;
};

} // namespace Corvane
