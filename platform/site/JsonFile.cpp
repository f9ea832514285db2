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
    const QByteArray text = QByteArray::fromStdString(value.toStyledString());
    QSaveFile file(QString::fromStdString(strPath));
    // The text reaches the disk only when the buffer is flushed, and a commit would not report that this failed
    // (a full disk, say): it would put an empty file in the old one's place.
    const bool bWritten = file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
    if (!bWritten || !file.commit())
        throw CError(ResultCode::StoreFailed, "Cannot write " + strPath + ": " + file.errorString().toStdString());
}

} // namespace Site
