#pragma once

#include <functional>
#include <string>

namespace Common {

/// The labels that are drawn into video, in the client's language.
struct DrawConfig_t
{
    std::string strInstantPlayback = "Instant Playback";
    std::string strLocalRecord = "Local Record";
    std::string strRemoteRecording = "Remote Recording";
    std::string strPeopleCount = "Number of People";
    std::string strTotalPeople = "Total Number of People";
    /// A JSON object of attribute keys, such as "ivs.Face", and their texts.
    std::string strAttributeTexts = "{}";
    /// "%s" stands for the rule's name and "%d" for the count. Substitute them; never use it as a format.
    std::string strVehicleCountFormat = "%s: Vehicles = %d";
    std::string strTotalVehicles = "Total Vehicles";
    std::string strFirstRecordingMark = "REC";
    std::string strSecondRecordingMark = "REC";
    bool bChinese = false;
};

/// How the message channel to the server is protected.
struct SslInfo_t
{
    bool bEnableSSL = true;
    bool bEncryption = false;
    int iPortWithoutSSL = 61617;
};

/// What the client has told one of the two SDK libraries.
struct SdkSettings_t
{
    bool bInitialised = false;
    std::string strLocalDir;
    std::string strLanguage = "en";
    std::string strTimeZone;

    // Connection
    int iHttpsMode = 1;
    std::string strCertificateDir;
    SslInfo_t ssl;
    int iCompressType = 1;
    bool bWebsocketServerWanted = false;

    // Streams
    bool bStreamEncryption = false;
    int iPlayerLogLevel = 1;
    int iThreadWaitTime = 1;
    int iPlaybackTimeout = 0;
    int iDecodeProcesses = 0;
    int iDecodeChannels = 0;
    DrawConfig_t draw;
};

enum class SdkLibrary_e { Platform, Edition };

// The SDK's set-up calls write these; the media engine and the logic layer, which cannot see the SDK, read them.
// Any thread may do either.
SdkSettings_t GetSdkSettings(SdkLibrary_e eLibrary = SdkLibrary_e::Platform);
void ChangeSdkSettings(SdkLibrary_e eLibrary, const std::function<void(SdkSettings_t&)>& change);

} // namespace Common
