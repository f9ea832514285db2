#pragma once

#include <QString>

#include <string>

// The fields of the host's start string, and the fix pack that the server reported. GUI thread only.

namespace Corvane {

/// A string with other than seven fields changes nothing.
void ParseStartParam(const QString& startString);

QString GetStartParamField1();
QString GetStartParamVersionTag();
QString GetStartParamBuildNumber();
QString GetStartParamField4();
QString GetStartParamVersion();
QString GetStartParamProduct();
int GetStartParamClientType();

void SetServerPatchVersion(const std::string& version);
QString GetServerPatchVersion();
/// False while the server has a newer fix pack, or the user has skipped one.
bool IsClientPatchCurrent();

} // namespace Corvane
