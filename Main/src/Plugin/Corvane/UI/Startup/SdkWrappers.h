#pragma once

#include "base/SdkSettings.h"

#include <string>

// The client's one way to the set-up calls of the platform SDK and the edition logic, which must be told the same.

namespace Corvane {

using OverlayTextConfig_t = Common::DrawConfig_t;

struct SdkInitParam_t
{
    std::string strLogPath;
    int iLogLevel = 0;
    int iSecureMode = 0;
    Common::SslInfo_t ssl;
    int iCompressType = 0;
    int iThreadWaitTime = 0;
    int iPlaybackTimeout = 0;
    int iPlayerLogLevel = 0;
};

/// False, with nothing else set up, when a log cannot be opened.
bool InitSDK(const SdkInitParam_t& param);
void UninitSDK();

void SetSDKEncryptionEnable(bool bEnable);
void SetSDKLocalDirPath(const std::string& strDir);
void SetSDKLogLevel(int iLevel);
void SetSDKTimeZone(const std::string& strId);
void SetSDKLanguage(const std::string& strCode);
int SetSDKCertificatePath(const std::string& strDir);
void SetSDKDrawConfig(const OverlayTextConfig_t& config);

bool StartSDKDecodeProcess(int iProcessNum, int iChannelNum);
int StartSDKWebsocketServer();

} // namespace Corvane
