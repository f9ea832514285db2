#pragma once

#include <QMap>
#include <QObject>
#include <QStringList>

#include <deque>
#include <string>

class QTimer;

namespace Corvane {

/// Makes notices of the maintenance alerts, one a second, on a thread of its own.
class CAlertNotifyWorker : public QObject
{
    Q_OBJECT

public:
    /// Alerts that wait beyond this many push the oldest out.
    static constexpr int MaxWaiting = 100;

    explicit CAlertNotifyWorker(QObject* parent = nullptr);

    /// The texts of an alert's notice; false for an alert that is not a JSON object.
    static bool MakeNotice(const std::string& strAlertJson, const QMap<QString, QString>& mapTypeNames,
                           const QString& strLanguage, QString& strNotice, QString& strExtData);
    /// The plugin message that opens the alarm page for a notice's extended data; false for another feature's.
    static bool MakeProcessMessage(const QString& strExtData, QStringList& listTarget, QString& strMessage);

signals:
    void SignalShowAlertsNotify(QString strNotify, QString strExtData);

public slots:
    void doWork(std::string strJsonData);
    void OnDealWithExtData(const QString& strExtenData);
    void OnUpdateAlertTypes(QMap<QString, QString> mapAlertTypes);

private slots:
    void onTimeout();

private:
    void DealWithAlertJson(const std::string& strJson);

    std::deque<std::string> m_queue;
    QMap<QString, QString> m_mapTypeNames;
    QTimer* m_pTimer = nullptr;
};

} // namespace Corvane
