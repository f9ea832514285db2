#include "facade/UIPluginMessage.h"
#include "pages/frame/Page.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QVBoxLayout>

namespace Pages {
namespace {

constexpr auto ModuleName = "StatisticsCenter";

/// The text of a member, whether the server wrote it as a string or as a number; empty when it is missing.
QString MemberText(const QJsonObject& object, const char* pszKey)
{
    const QJsonValue value = object[pszKey];
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return {};
}

/// The unit of a threshold, as the alert's notice writes it.
QString ThresholdUnit(int iType)
{
    switch (iType) {
    case 1:
        return ' ' + QCoreApplication::translate("QObject", "Sec");
    case 2:
        return ' ' + QCoreApplication::translate("QObject", "Minute");
    case 3:
        return "%";
    default:
        return {};
    }
}

/// The maintenance centre's alarm page: the alert that a notice's "Process" asked to be dealt with. The local site
/// keeps no history of alerts, so the page shows the one alert it was opened for.
class CMaintenanceAlarmPage : public CPage
{
    Q_OBJECT

public:
    CMaintenanceAlarmPage(const PageContext_t& context, QWidget* parent)
        : CPage(context, parent), m_pState(new QLabel), m_pFields(new QWidget), m_pForm(new QFormLayout(m_pFields))
    {
        setObjectName("maintenanceAlarmPage");
        auto* pBody = new QWidget;
        auto* pColumn = new QVBoxLayout(pBody);
        pColumn->setSpacing(16);
        m_pState->setObjectName("lbAlertState");
        m_pState->setProperty("role", "title");
        m_pState->setText(tr("No alert to process"));
        m_pForm->setHorizontalSpacing(24);
        m_pForm->setVerticalSpacing(12);
        pColumn->addWidget(m_pState);
        pColumn->addWidget(m_pFields);
        pColumn->addStretch(1);
        LayOutWithHeading(pBody);
    }

    void ShowPage(const QString&, const QString&, const QVariant& value) override
    {
        // A page opened by a jump gets the members of the message without their braces.
        if (const QString strData = value.toString(); !strData.isEmpty())
            ShowMessage('{' + strData.toUtf8() + '}');
    }

    void OnEvent(int iEvent, const QVariant& first, const QVariant& second) override
    {
        if (iEvent == Vicore::PluginEvent::SwitchMenu && first.toStringList().value(1) == ModuleName)
            ShowMessage(second.toString().toUtf8());
    }

private:
    void ShowMessage(const QByteArray& json)
    {
        const QJsonObject alert = QJsonDocument::fromJson(json).object()["extentData"].toObject()["query"].toObject();
        if (alert.isEmpty())
            return;

        while (m_pForm->rowCount() > 0)
            m_pForm->removeRow(0);
        const struct
        {
            QString strLabel;
            const char* pszKey;
        } rows[] = {
            {tr("Resource"), "resourceName"},
            {tr("Alert Type"), "alertTypeName"},
            {tr("Threshold"), "threshold"},
            {tr("Alert ID"), "alertId"},
        };
        for (const auto& row : rows) {
            QString strValue = MemberText(alert, row.pszKey);
            if (!strValue.isEmpty() && QByteArray(row.pszKey) == "threshold")
                strValue += ThresholdUnit(alert["thresholdType"].toInt());
            auto* pValue = new QLabel(strValue.isEmpty() ? QStringLiteral("--") : strValue);
            pValue->setTextFormat(Qt::PlainText);
            pValue->setObjectName(QString("lbAlert_") + row.pszKey);
            m_pForm->addRow(row.strLabel, pValue);
        }
        m_pState->setText(tr("Alert to process"));
    }

    QLabel* const m_pState;
    QWidget* const m_pFields;
    QFormLayout* const m_pForm;
};

MODULE_PAGE(CMaintenanceAlarmPage, "StatisticsCenter")

} // namespace
} // namespace Pages

#include "MaintenanceAlarmPage.moc"
