#include "Corvane/Login/LocalNetwork.h"

#include <QNetworkInterface>
#include <QRegularExpression>

namespace Corvane {

QStringList GetLocalIPv4Addresses()
{
    constexpr auto Replacement = "CORVANE_LOCAL_ADDRESSES";
    if (qEnvironmentVariableIsSet(Replacement))
        return qEnvironmentVariable(Replacement).split(',', Qt::SkipEmptyParts);

    QStringList addresses;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isNull()
            && address != QHostAddress::LocalHost)
            addresses << address.toString();
    }
    return addresses;
}

QString GetLocalMacAddresses()
{
    QStringList addresses;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        const auto flags = adapter.flags();
        const bool active = flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning);
        if (active && !flags.testFlag(QNetworkInterface::IsLoopBack) && !adapter.hardwareAddress().isEmpty())
            addresses << adapter.hardwareAddress();
    }
    return addresses.join('|');
}

bool IsIPv4Address(const QString& text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(R"((\d{1,2}|1\d\d|2[0-4]\d|25[0-5])(\.(?1)){3})"));
    return pattern.match(text).hasMatch();
}

} // namespace Corvane
