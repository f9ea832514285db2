#pragma once

#include "base/SdkSettings.h"

// Set-up and tear-down of the platform SDK and, with the prefix VantaSDK_PRO, of the edition logic.
// An `int` result is 0 for success.

// Life cycle
bool VantaSDK_Init();
bool VantaSDK_PROInit();
void VantaSDK_Uninit();
void VantaSDK_PROUnInit();

// The log, which both libraries share
int VantaSDK_SetLogInfo(const std::string& strPath, int iLevel);
int VantaSDK_PROSetLogInfo(const std::string& strPath, int iLevel);
void VantaSDK_SetLogLevel(int iLevel);
void VantaSDK_PROSetLogLevel(int iLevel);
void VantaSDK_SetTolvplayerLogLevel(int iLevel);

// Surroundings
void VantaSDK_SetLocalDirPath(const std::string& strDir);
void VantaSDK_PROSetLocalDirPath(const std::string& strDir);
void VantaSDK_SetTimeZone(const std::string& strId);
void VantaSDK_PROSetTimeZone(const std::string& strId);
void VantaSDK_SetLanguage(const std::string& strCode);
void VantaSDK_PROSetLanguage(const std::string& strCode);

// Connection
void VantaSDK_SetHttpsMode(int iMode);
void VantaSDK_PROSetHttpsMode(int iMode);
void VantaSDK_SetSSLInfo(const Common::SslInfo_t& info);
void VantaSDK_PROSetSSLInfo(const Common::SslInfo_t& info);
int VantaSDK_SetCertificatePath(const std::string& strDir);
int VantaSDK_PROSetCertificatePath(const std::string& strDir);
void VantaSDK_SetCompressType(int iType);
/// Of the edition logic. Embedded pages reach the client through their page bridge, so no port is opened.
int VantaSDK_StartWebsocketServer();

// Streams
void VantaSDK_SetEncryptionEnable(bool bEnable);
void VantaSDK_SetRtspThreadWaitTime(int iTime);
void VantaSDK_SetPlaybackTimeoutByDevice(int iTimeout);
/// Only keeps the counts: video is decoded on threads of the client's own process.
int VantaSDK_StartDecodeProcess(int iProcesses, int iChannels);
void VantaSDK_SetDrawConfig(const Common::DrawConfig_t& config);
