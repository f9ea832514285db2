/*
 * Passes each setting on to the two SDK halves, VantaSDK and VantaSDK_PRO, so that callers need a
 * single call; some settings exist only for the first.
 */
#include "Corvane/Startup/SdkWrappers.h"

#include "sdk/SdkSetup.h"

namespace Corvane {

// Stops with false when either log cannot be set, before anything is initialised. Otherwise the
// result is that of VantaSDK_PROInit.
bool InitSDK(const SdkInitParam_t& param)
{
    if (VantaSDK_SetLogInfo(param.strLogPath, param.iLogLevel) != 0
        || VantaSDK_PROSetLogInfo(param.strLogPath, param.iLogLevel) != 0)
        return false;

    VantaSDK_SetTolvplayerLogLevel(param.iPlayerLogLevel);
    VantaSDK_SetHttpsMode(param.iSecureMode);
    VantaSDK_PROSetHttpsMode(param.iSecureMode);
    VantaSDK_SetCompressType(param.iCompressType);
    VantaSDK_SetRtspThreadWaitTime(param.iThreadWaitTime);
    // Zero, which a missing setting gives, leaves the SDK's own timeout in force.
    if (param.iPlaybackTimeout > 0)
        VantaSDK_SetPlaybackTimeoutByDevice(param.iPlaybackTimeout);
    VantaSDK_SetSSLInfo(param.ssl);
    VantaSDK_PROSetSSLInfo(param.ssl);

    // All settings above are made before the two init calls.
    VantaSDK_Init();
    return VantaSDK_PROInit();
}

void UninitSDK()
{
    VantaSDK_Uninit();
    VantaSDK_PROUnInit();
}

void SetSDKEncryptionEnable(bool bEnable)
{
    VantaSDK_SetEncryptionEnable(bEnable);
}

void SetSDKLocalDirPath(const std::string& strDir)
{
    VantaSDK_SetLocalDirPath(strDir);
    VantaSDK_PROSetLocalDirPath(strDir);
}

void SetSDKLogLevel(int iLevel)
{
    VantaSDK_SetLogLevel(iLevel);
    VantaSDK_PROSetLogLevel(iLevel);
}

void SetSDKTimeZone(const std::string& strId)
{
    constexpr std::size_t MaxIdLength = 63;
    // Cuts the id after 63 bytes; a shorter one stays whole.
    const std::string strBoundedId = strId.substr(0, MaxIdLength);
    VantaSDK_SetTimeZone(strBoundedId);
    VantaSDK_PROSetTimeZone(strBoundedId);
}

void SetSDKLanguage(const std::string& strCode)
{
    VantaSDK_SetLanguage(strCode);
    VantaSDK_PROSetLanguage(strCode);
}

int SetSDKCertificatePath(const std::string& strDir)
{
    VantaSDK_SetCertificatePath(strDir);
    return VantaSDK_PROSetCertificatePath(strDir);
}

void SetSDKDrawConfig(const OverlayTextConfig_t& config)
{
    VantaSDK_SetDrawConfig(config);
}

bool StartSDKDecodeProcess(int iProcessNum, int iChannelNum)
{
    // The SDK reports success as 0, which becomes true here.
    return VantaSDK_StartDecodeProcess(iProcessNum, iChannelNum) == 0;
}

int StartSDKWebsocketServer()
{
    return VantaSDK_StartWebsocketServer();
}

} // namespace Corvane
