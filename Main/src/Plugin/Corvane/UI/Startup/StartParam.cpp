#include "Corvane/Startup/StartParam.h"

#include "facade/LocalIniFile.h"

#include <QStringList>

namespace Corvane {
namespace {

enum Field_e { Field1, VersionTag, BuildNumber, Field4, Version, Product, ClientType, FieldCount };

QStringList g_fields;
QString g_strServerPatchVersion;

} // namespace

void ParseStartParam(const QString& startString)
{
    const QStringList fields = startString.split(',');
    if (fields.size() == FieldCount)
        g_fields = fields;
}

QString GetStartParamField1()
{
    return g_fields.value(Field1);
}

QString GetStartParamVersionTag()
{
    return g_fields.value(VersionTag);
}

QString GetStartParamBuildNumber()
{
    return g_fields.value(BuildNumber);
}

QString GetStartParamField4()
{
    return g_fields.value(Field4);
}

QString GetStartParamVersion()
{
    return g_fields.value(Version);
}

QString GetStartParamProduct()
{
    return g_fields.value(Product);
}

int GetStartParamClientType()
{
    return g_fields.value(ClientType).toInt();
}

void SetServerPatchVersion(const std::string& version)
{
    g_strServerPatchVersion = QString::fromStdString(version);
}

QString GetServerPatchVersion()
{
    return g_strServerPatchVersion;
}

bool IsClientPatchCurrent()
{
    if (Vicore::CLocalIniFile::ReadValue("IgnorePatch", "enable").toBool())
        return false;
    return g_strServerPatchVersion.toInt() <= GetStartParamBuildNumber().toInt();
}

} // namespace Corvane
