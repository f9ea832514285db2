#include "sdk/SdkSetup.h"

#include "base/File.h"
#include "base/Log.h"

using Common::SdkLibrary_e;
using Common::SdkSettings_t;

#define SDK_LOG(...) SdkLog().Log(__FILE__, __LINE__, __func__, "sdk", korm::LogInfo, __VA_ARGS__)

namespace {

constexpr auto Platform = SdkLibrary_e::Platform;
constexpr auto Edition = SdkLibrary_e::Edition;
constexpr int Failed = -1;

korm::KPrintLog& SdkLog()
{
    static korm::KPrintLog log;
    log.SetStderr(false);
    return log;
}

const char* NameOf(SdkLibrary_e eLibrary)
{
    return eLibrary == Platform ? "Platform SDK" : "Edition logic";
}

template <class Value>
void Keep(SdkLibrary_e eLibrary, Value SdkSettings_t::*pField, const Value& value)
{
    Common::ChangeSdkSettings(eLibrary, [&](SdkSettings_t& settings) { settings.*pField = value; });
}

bool Start(SdkLibrary_e eLibrary)
{
    Keep(eLibrary, &SdkSettings_t::bInitialised, true);
    const SdkSettings_t settings = Common::GetSdkSettings(eLibrary);
    SDK_LOG("%s started: folder %s, HTTPS mode %d, SSL %d, encryption %d", NameOf(eLibrary),
            settings.strLocalDir.c_str(), settings.iHttpsMode, settings.ssl.bEnableSSL, settings.ssl.bEncryption);
    return true;
}

void Stop(SdkLibrary_e eLibrary)
{
    Keep(eLibrary, &SdkSettings_t::bInitialised, false);
    SDK_LOG("%s stopped", NameOf(eLibrary));
}

int KeepCertificateDir(SdkLibrary_e eLibrary, const std::string& strDir)
{
    Keep(eLibrary, &SdkSettings_t::strCertificateDir, strDir);
    return Common::FileExists(strDir) ? 0 : Failed;
}

} // namespace

bool VantaSDK_Init()
{
    return Start(Platform);
}

bool VantaSDK_PROInit()
{
    return Start(Edition);
}

void VantaSDK_Uninit()
{
    Stop(Platform);
}

void VantaSDK_PROUnInit()
{
    Stop(Edition);
}

int VantaSDK_SetLogInfo(const std::string& strPath, int iLevel)
{
    SdkLog().SetLevel(iLevel);
    return SdkLog().Open(strPath) ? 0 : Failed;
}

int VantaSDK_PROSetLogInfo(const std::string& strPath, int iLevel)
{
    return VantaSDK_SetLogInfo(strPath, iLevel);
}

void VantaSDK_SetLogLevel(int iLevel)
{
    SdkLog().SetLevel(iLevel);
}

void VantaSDK_PROSetLogLevel(int iLevel)
{
    VantaSDK_SetLogLevel(iLevel);
}

void VantaSDK_SetLocalDirPath(const std::string& strDir)
{
    Keep(Platform, &SdkSettings_t::strLocalDir, strDir);
}

void VantaSDK_PROSetLocalDirPath(const std::string& strDir)
{
    Keep(Edition, &SdkSettings_t::strLocalDir, strDir);
}

void VantaSDK_SetTimeZone(const std::string& strId)
{
    Keep(Platform, &SdkSettings_t::strTimeZone, strId);
}

void VantaSDK_PROSetTimeZone(const std::string& strId)
{
    Keep(Edition, &SdkSettings_t::strTimeZone, strId);
}

void VantaSDK_SetLanguage(const std::string& strCode)
{
    Keep(Platform, &SdkSettings_t::strLanguage, strCode);
}

void VantaSDK_PROSetLanguage(const std::string& strCode)
{
    Keep(Edition, &SdkSettings_t::strLanguage, strCode);
}

void VantaSDK_SetHttpsMode(int iMode)
{
    Keep(Platform, &SdkSettings_t::iHttpsMode, iMode);
}

void VantaSDK_PROSetHttpsMode(int iMode)
{
    Keep(Edition, &SdkSettings_t::iHttpsMode, iMode);
}

void VantaSDK_SetSSLInfo(const Common::SslInfo_t& info)
{
    Keep(Platform, &SdkSettings_t::ssl, info);
}

void VantaSDK_PROSetSSLInfo(const Common::SslInfo_t& info)
{
    Keep(Edition, &SdkSettings_t::ssl, info);
}

void VantaSDK_SetTolvplayerLogLevel(int iLevel)
{
    Keep(Platform, &SdkSettings_t::iPlayerLogLevel, iLevel);
}

void VantaSDK_SetCompressType(int iType)
{
    Keep(Platform, &SdkSettings_t::iCompressType, iType);
}

void VantaSDK_SetEncryptionEnable(bool bEnable)
{
    Keep(Platform, &SdkSettings_t::bStreamEncryption, bEnable);
}

void VantaSDK_SetRtspThreadWaitTime(int iTime)
{
    Keep(Platform, &SdkSettings_t::iThreadWaitTime, iTime);
}

void VantaSDK_SetPlaybackTimeoutByDevice(int iTimeout)
{
    Keep(Platform, &SdkSettings_t::iPlaybackTimeout, iTimeout);
}

void VantaSDK_SetDrawConfig(const Common::DrawConfig_t& config)
{
    Keep(Platform, &SdkSettings_t::draw, config);
}

int VantaSDK_SetCertificatePath(const std::string& strDir)
{
    return KeepCertificateDir(Platform, strDir);
}

int VantaSDK_PROSetCertificatePath(const std::string& strDir)
{
    return KeepCertificateDir(Edition, strDir);
}

int VantaSDK_StartWebsocketServer()
{
    Keep(Edition, &SdkSettings_t::bWebsocketServerWanted, true);
    return Common::GetSdkSettings(Edition).bInitialised ? 0 : Failed;
}

int VantaSDK_StartDecodeProcess(int iProcesses, int iChannels)
{
    Keep(Platform, &SdkSettings_t::iDecodeProcesses, iProcesses);
    Keep(Platform, &SdkSettings_t::iDecodeChannels, iChannels);
    SDK_LOG("Decoding: %d processes, %d channels", iProcesses, iChannels);
    return Common::GetSdkSettings(Platform).bInitialised ? 0 : Failed;
}
