#include "site/JsonFile.h"

#include "base/Json.h"
#include "site/Error.h"

#include <QFile>
#include <QSaveFile>

namespace Site {

Json::Value ReadJsonFile(const std::string& strPath)
{
    QFile file(QString::fromStdString(strPath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Json::Value value = korm::ParseJson(file.readAll().toStdString());
    if (value.isNull())
        throw CError(ResultCode::StoreFailed, strPath + " is not valid JSON");
    return value;
}

void WriteJsonFile(const std::string& strPath, const Json::Value& value)
{
    QSaveFile file(QString::fromStdString(strPath));
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray::fromStdString(value.toStyledString()));
    if (!file.commit())
        throw CError(ResultCode::StoreFailed, "Cannot write " + strPath + ": " + file.errorString().toStdString());
}

} // namespace Site
