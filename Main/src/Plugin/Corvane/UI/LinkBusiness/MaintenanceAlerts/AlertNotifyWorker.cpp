#include "Corvane/LinkBusiness/MaintenanceAlerts/AlertNotifyWorker.h"

#include "api/MenuRight.h"
#include "base/Json.h"
#include "facade/GlobalInfo.h"
#include "facade/UIPluginMessage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimer>

#include <json/writer.h>

namespace Corvane {

using namespace korm;

namespace {

constexpr int PaceMs = 1000;
constexpr auto ProcessingType = "notifyficationProcessing";
constexpr auto StatisticsCenter = "StatisticsCenter";

enum RelationalOperator_e { GreaterOrEqual = 1 };
enum ThresholdType_e { Seconds = 1, Minutes = 2, Percent = 3 };

QString Translated(const char* pszText)
{
    return QCoreApplication::translate("QObject", pszText);
}

std::string StyledJson(const Json::Value& value)
{
    return value.toStyledString();
}

/// A member that is present and a number of 0 or more; -1 otherwise.
int NonNegative(const Json::Value& alert, const char* pszKey)
{
    const Json::Value& member = JsonMember(alert, pszKey);
    return member.isNull() ? -1 : std::max(-1, JsonInt(member, -1));
}

} // namespace

CAlertNotifyWorker::CAlertNotifyWorker(QObject* parent) : QObject(parent) {}

bool CAlertNotifyWorker::MakeNotice(const std::string& strAlertJson, const QMap<QString, QString>& mapTypeNames,
                                    const QString& strLanguage, QString& strNotice, QString& strExtData)
{
    Json::Value alert = ParseJson(strAlertJson);
    if (!alert.isObject())
        return false;
    alert["type"] = ProcessingType;
    alert["id"] = JsonText(JsonMember(alert, "alertId"));

    const QString strSeparator = strLanguage.contains("en") ? " " : "";
    QString strAlert = QString::fromStdString(JsonText(JsonMember(alert, "alertTypeName")));
    const QString strTypeName = mapTypeNames.value(QString::fromStdString(JsonText(JsonMember(alert, "alertType"))));
    if (!strTypeName.isEmpty())
        strAlert = strTypeName;

    if (const int iOperator = NonNegative(alert, "relationalOperator"); iOperator >= 0) {
        strAlert += strSeparator;
        if (iOperator == GreaterOrEqual)
            strAlert += Translated(QT_TRANSLATE_NOOP("QObject", "Greater Than or Equal To"));
        if (const int iThreshold = NonNegative(alert, "threshold"); iThreshold >= 0)
            strAlert += strSeparator + QString::number(iThreshold);
        switch (NonNegative(alert, "thresholdType")) {
        case Seconds:
            strAlert += strSeparator + Translated(QT_TRANSLATE_NOOP("QObject", "Sec"));
            break;
        case Minutes:
            strAlert += strSeparator + Translated(QT_TRANSLATE_NOOP("QObject", "Minute"));
            break;
        case Percent:
            strAlert += "%";
            break;
        default:
            break;
        }
    }

    strNotice = Translated(QT_TRANSLATE_NOOP("QObject", "Alarm %2 was triggered on %1."))
                    .arg(QString::fromStdString(JsonText(JsonMember(alert, "resourceName"))), strAlert);
    strExtData = QString::fromStdString(StyledJson(alert));
    return true;
}

bool CAlertNotifyWorker::MakeProcessMessage(const QString& strExtData, QStringList& listTarget, QString& strMessage)
{
    const Json::Value query = ParseJson(strExtData.toLocal8Bit().toStdString());
    if (!query.isObject() || JsonText(JsonMember(query, "type")) != ProcessingType)
        return false;

    Json::Value message(Json::objectValue);
    message["name"] = "alarm";
    message["extentData"]["query"] = query;
    listTarget = QStringList{QString(MenuRight::MaintenanceAlerts), StatisticsCenter, StatisticsCenter, "Alarm"};
    strMessage = QString::fromLocal8Bit(StyledJson(message).c_str());
    return true;
}

void CAlertNotifyWorker::doWork(std::string strJsonData)
{
    if (int(m_queue.size()) > MaxWaiting)
        m_queue.pop_front();
    m_queue.push_back(std::move(strJsonData));
    if (!m_pTimer) {
        m_pTimer = new QTimer(this);
        m_pTimer->setInterval(PaceMs);
        connect(m_pTimer, &QTimer::timeout, this, &CAlertNotifyWorker::onTimeout);
    }
    // An alert that finds the worker idle shows at once; later ones follow one a second.
    if (!m_pTimer->isActive()) {
        const std::string strJson = std::move(m_queue.front());
        m_queue.pop_front();
        DealWithAlertJson(strJson);
        m_pTimer->start();
    }
}

void CAlertNotifyWorker::onTimeout()
{
    if (m_queue.empty())
        return m_pTimer->stop();
    const std::string strJson = std::move(m_queue.front());
    m_queue.pop_front();
    DealWithAlertJson(strJson);
}

void CAlertNotifyWorker::DealWithAlertJson(const std::string& strJson)
{
    QString strNotice;
    QString strExtData;
    if (MakeNotice(strJson, m_mapTypeNames, Vicore::CGlobalInfo::Instance().GetClientStrLanguage(), strNotice,
                   strExtData))
        emit SignalShowAlertsNotify(strNotice, strExtData);
}

void CAlertNotifyWorker::OnUpdateAlertTypes(QMap<QString, QString> mapAlertTypes)
{
    qDebug("OnUpdateAlertTypes::currentThreadId: %llx",
           static_cast<unsigned long long>(reinterpret_cast<quintptr>(QThread::currentThreadId())));
    m_mapTypeNames = std::move(mapAlertTypes);
}

void CAlertNotifyWorker::OnDealWithExtData(const QString& strExtenData)
{
    qDebug("OnDealWithExtData::currentThreadId: %llx",
           static_cast<unsigned long long>(reinterpret_cast<quintptr>(QThread::currentThreadId())));
    QStringList listTarget;
    QString strMessage;
    if (MakeProcessMessage(strExtenData, listTarget, strMessage))
        Vicore::CUIPluginMessage::Instance().PostEvent({Vicore::PluginEvent::SwitchMenu, listTarget, strMessage});
}

} // namespace Corvane
