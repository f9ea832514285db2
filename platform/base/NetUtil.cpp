#include "base/NetUtil.h"

#include <QHostInfo>

int korm::KNetUtil::ResolveAddr(const std::string& host, std::string* pAddress)
{
    const QList<QHostAddress> addresses = QHostInfo::fromName(QString::fromStdString(host)).addresses();
    if (addresses.isEmpty())
        return -1;
    if (pAddress)
        *pAddress = addresses.first().toString().toStdString();
    return 0;
}
