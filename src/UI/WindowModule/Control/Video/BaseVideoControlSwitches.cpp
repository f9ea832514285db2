/*
 * Puts a video window's audio input, privacy mask and analysis overlays on the player and keeps
 * the choices in ini files. The GetLocal methods read the stored wish and apply it, while the Set
 * methods go to the player first and store what it accepted, except for overlays chosen while
 * fisheye mode is on. Two sets carry the overlay state: m_overlays holds what is wanted, and
 * m_shownOverlays holds what the player was last made to show. ApplyIvsOverlay stands between
 * them, so a wanted overlay may stay hidden and an unwanted one may be forced on.
 */
#include "WindowModule/Control/BaseVideoControl.h"

#include "WindowModule/Window/ShowIvsRule.h"
#include "api/user/UserRecords.h"
#include "base/GlobalDataCenter.h"
#include "base/Log.h"
#include "facade/InterfaceSetManager.h"
#include "facade/LocalIniFile.h"

namespace WindowModule {

using namespace GroupLogical;
using Vicore::CLocalIniFile;
using VideoLogical::IvsOverlay_e;

namespace {

constexpr auto AudioInputFile = "AudioInputSelection.ini";
constexpr auto AudioInputKey = "AudioInputSelection";
constexpr auto PrivacyFile = "FacePrivacy.ini";
constexpr auto OverlayFile = "IvsOverlay_rel.ini";

// The overlays that have a switch per channel. FaceFeature is left out because its setting is read
// from another file and section, so code that loops over this list has to handle it separately.
constexpr IvsOverlay_e SwitchedOverlays[] = {IvsOverlay_e::Rule, IvsOverlay_e::Box, IvsOverlay_e::Trajectory,
                                             IvsOverlay_e::MovixBox, IvsOverlay_e::Area};

// Live and recorded video use different keys in the same channel section, so each keeps its own
// mask choice.
const char* PrivacyKey(VideoKind_e eKind)
{
    return eKind == VideoKind_e::Live ? "1" : "2";
}

int IvsEnableType()
{
    return Common::CGlobalDataCenter::GetInstance()->GetIVSEnableType();
}

std::optional<bool> ReadSwitch(const QString& strSection, const QString& strKey, const char* szFile)
{
    const QVariant value = CLocalIniFile::ReadValue(strSection, strKey, szFile);
    // An entry that was never written gives nullopt, which lets callers tell "no choice yet" from
    // a stored off and apply their own default.
    return value.isValid() ? std::optional(value.toBool()) : std::nullopt;
}

void WriteSwitch(const QString& strSection, const QString& strKey, bool bOn, const char* szFile)
{
    CLocalIniFile::WriteValue(strSection, strKey, bOn ? "1" : "0", szFile);
}

QString OverlayKey(IvsOverlay_e eType)
{
    // The enum's number is the key on disk, so renumbering IvsOverlay_e would assign stored
    // switches to other overlays.
    return QString::number(int(eType));
}

void LogOverlayFailure(IvsOverlay_e eType)
{
    KLOG_ERROR("%s", eType == IvsOverlay_e::MovixBox ? "Set Movix failed." : "SetIvsInfo failed.");
}

} // namespace

// The audio input

QString CBaseVideoControl::AudioInputSection() const
{
    // With a login the section reads server#channel, so equal channel ids on two servers do not
    // share a choice.
    const auto login = FindLogin();
    return login ? QString::fromStdString(login->login.strServerAddress) + '#' + ChannelIdText() : ChannelIdText();
}

// First turns input one on and two off, Second does the reverse, and Mix turns both on. The range
// test precedes the player calls, so a number outside First to Mix switches nothing.
bool CBaseVideoControl::ApplyAudioInput(int iSelection)
{
    const auto pPlayer = GetPlayer();
    if (!pPlayer || iSelection < AudioInput_First || iSelection > AudioInput_Mix
        || !pPlayer->EnableAudioChannel(AudioInput_First, iSelection != AudioInput_Second)
        || !pPlayer->EnableAudioChannel(AudioInput_Second, iSelection != AudioInput_First)) {
        KLOG_ERROR("SetAudioInputSelection failed.");
        return false;
    }
    return true;
}

void CBaseVideoControl::GetLocalAudioInputSelection()
{
    if (!GetPlayer()) {
        KLOG_ERROR("Call GetLocalAudioInputSelection failed. WndInfo preview is NULL");
        return;
    }
    const QVariant stored = CLocalIniFile::ReadValue(AudioInputSection(), AudioInputKey, AudioInputFile);
    const int iSelection = stored.isValid() ? stored.toInt() : AudioInput_Mix;
    // A value that names no input is kept as it stands, and switches nothing.
    m_iAudioInput = iSelection;
    if (iSelection >= AudioInput_First && iSelection <= AudioInput_Mix)
        ApplyAudioInput(iSelection);
}

int CBaseVideoControl::SetAudioInputSelection(int iSelection)
{
    if (!ApplyAudioInput(iSelection))
        return WndResult_Failed;
    // Without a user manager the inputs stay switched, but the choice is neither kept nor taken as the window's.
    if (!GetInterfaceSetManager() || !GetInterfaceSetManager()->GetUserManager())
        return WndResult_InvalidWnd;
    m_iAudioInput = iSelection;
    CLocalIniFile::WriteValue(AudioInputSection(), AudioInputKey, iSelection, AudioInputFile);
    return WndResult_Ok;
}

// The privacy mask

int CBaseVideoControl::CheckPrivacyRight() const
{
    // SetFacePrivacyInfo uses GetPlayer() without a test of its own once this has returned
    // WndResult_Ok, so the player check must stay here.
    const auto channel = FindChannel();
    if (!GetPlayer() || !channel) {
        KLOG_ERROR("Get ChannelInfo failed");
        return WndResult_Failed;
    }
    if (!channel->HasCapability(ChannelCapability::PrivacyMask)) {
        KLOG_ERROR("not have Privacy capability");
        return VideoResult_NoPrivacyMask;
    }
    // The play object itself is asked: a kind that waives its other rights must not waive this one.
    if (!GetPlayer()->HasOperateRight(m_eKind == VideoKind_e::Live ? ChannelRight_e::LivePrivacy
                                                                   : ChannelRight_e::PlaybackPrivacy)) {
        KLOG_ERROR("Privacy Unauthorized");
        return VideoResult_NoPrivacyRight;
    }
    return WndResult_Ok;
}

void CBaseVideoControl::GetLocalFacePrivacyInfo()
{
    const auto pPlayer = GetPlayer();
    if (!pPlayer) {
        KLOG_ERROR("Call function failed. WndInfo preview is NULL");
        return;
    }

    // The file is shared by all users of this computer, so it says only what is wished.
    const bool bKeepMask = ReadSwitch(ChannelIdText(), PrivacyKey(m_eKind), PrivacyFile).value_or(true);
    // The right is checked only if the mask is to be removed. A stored 0 without the right
    // therefore still shows the masked picture, and the stored wish is left unchanged.
    const bool bRemove = !bKeepMask && CheckPrivacyRight() == WndResult_Ok;
    if (pPlayer->SetPrivacyMaskRemoved(bRemove))
        m_bPrivacyMaskRemoved = bRemove;
    else
        KLOG_ERROR("Set FacePrivacy failed.");
}

// bPrivacy means that the mask stays, the opposite of the flag the player takes. Putting the mask
// back needs the same capability and right as removing it.
int CBaseVideoControl::SetFacePrivacyInfo(bool bPrivacy)
{
    if (const int iResult = CheckPrivacyRight(); iResult != WndResult_Ok)
        return iResult;

    if (!GetPlayer()->SetPrivacyMaskRemoved(!bPrivacy)) {
        KLOG_ERROR("%s", m_eKind == VideoKind_e::Live ? "Set FacePrivacy failed." : "SetFacePrivacyInfo failed.");
        return WndResult_Failed;
    }
    // Reached only after the player agreed, so neither the flag nor the file records a change that
    // did not happen.
    m_bPrivacyMaskRemoved = !bPrivacy;
    WriteSwitch(ChannelIdText(), PrivacyKey(m_eKind), bPrivacy, PrivacyFile);
    return WndResult_Ok;
}

// Overlays

const char* CBaseVideoControl::GetOverlayFile() const
{
    return OverlayFile;
}

bool CBaseVideoControl::IsOverlayOnByDefault(IvsOverlay_e eType, const ChannelInfo_t& channel) const
{
    using namespace ChannelCapability;
    constexpr quint64 FindsTargets = FaceDetection | FaceRecognition | TargetDetection | Movix;
    // The trajectory falls to the default branch. ReadLocalIvsOverlays skips it when it has no
    // entry, unless the global setting decides the result anyway.
    switch (eType) {
    case IvsOverlay_e::Rule:
    case IvsOverlay_e::Area:
        return channel.HasCapability(RuleAnalysis);
    case IvsOverlay_e::Box:
        return channel.HasCapability(RuleAnalysis | FindsTargets);
    case IvsOverlay_e::MovixBox:
        return channel.HasCapability(FindsTargets);
    default:
        return false;
    }
}

void CBaseVideoControl::GetLocalIvsOverlayInfo()
{
    // Reading comes first because it fills the flags that IsAnyIvsOverlayOn is asked about. Data
    // is not enabled when the read stopped early.
    if (ReadLocalIvsOverlays() && IsAnyIvsOverlayOn())
        EnableIvsData();
}

bool CBaseVideoControl::ReadLocalIvsOverlays()
{
    if (!GetPlayer()) {
        KLOG_ERROR("Call function failed. WndInfo preview is NULL");
        return false;
    }
    const auto channel = FindChannel();
    if (!channel) {
        KLOG_ERROR("Get ChannelInfo failed");
        return false;
    }

    // Without an entry the face feature is not touched. This runs ahead of the global check below,
    // but ApplyIvsOverlay makes that check itself and turns the request into off.
    if (const auto bFaceFeature = ReadSwitch("ShowFaceFeature", "enable", Vicore::LocalConfigFile))
        ApplyIvsOverlay(IvsOverlay_e::FaceFeature, *bFaceFeature);

    // Live video leaves the picture as it is; recorded video takes every overlay off.
    const int iEnableType = IvsEnableType();
    // ReapplyIvsOverlay can be used to clear the picture here because ApplyIvsOverlay turns each
    // request into off under this setting. The wanted flags survive.
    if (iEnableType == Common::OverlayDisabled) {
        if (m_eKind == VideoKind_e::Playback)
            ReapplyIvsOverlay();
        return false;
    }

    // OverlayAllOff or a missing right switches each overlay off and clears its flag, but the ini
    // entries stay and count again once the restriction is gone.
    const bool bAllowed = iEnableType != Common::OverlayAllOff && HasOperateRight(ChannelRight_e::Overlay);
    for (const IvsOverlay_e eType : SwitchedOverlays) {
        const std::optional<bool> stored = ReadSwitch(ChannelIdText(), OverlayKey(eType), GetOverlayFile());
        // The trajectory has no default: without an entry its switch stays as it is.
        if (iEnableType != Common::OverlayAllOn && iEnableType != Common::OverlayAllOff && !stored
            && eType == IvsOverlay_e::Trajectory)
            continue;
        // OverlayAllOn beats a stored 0. Otherwise the entry beats the default: with 0 stored for
        // Box it stays off even on a channel whose capabilities would turn it on.
        const bool bWanted =
            iEnableType == Common::OverlayAllOn || stored.value_or(IsOverlayOnByDefault(eType, *channel));
        // When the player refuses, the flag keeps its earlier value and the loop goes on with the
        // next overlay.
        if (ApplyIvsOverlay(eType, bAllowed && bWanted))
            SetOverlayFlag(eType, bAllowed && bWanted);
        else
            LogOverlayFailure(eType);
    }
    return true;
}

int CBaseVideoControl::SetIvsOverlayInfo(IvsOverlay_e eType, bool bOn)
{
    // A dewarped picture has no overlays; the choice waits until dewarping ends.
    if (!GetPlayer()) {
        KLOG_ERROR("Call function failed. WndInfo preview is NULL");
        return WndResult_Failed;
    }
    // In fisheye mode the player is not called, yet the switch is stored and flagged below, so
    // that ReapplyIvsOverlay can find it later.
    if (!m_fisheyeMode.IsOn() && !ApplyIvsOverlay(eType, bOn)) {
        KLOG_ERROR("%s", eType == IvsOverlay_e::MovixBox ? "Set IVS Movix failed." : "SetIVSInfo failed.");
        return WndResult_Failed;
    }
    WriteSwitch(ChannelIdText(), OverlayKey(eType), bOn, GetOverlayFile());
    SetOverlayFlag(eType, bOn);
    return WndResult_Ok;
}

void CBaseVideoControl::SetOverlayFlag(IvsOverlay_e eType, bool bOn)
{
    if (bOn)
        m_overlays.insert(eType);
    else
        m_overlays.erase(eType);
}

// Changes the wanted flags alone. Neither the player nor the file hears of it until
// ReapplyIvsOverlay or a save is called.
void CBaseVideoControl::SetAllIvsOverlay(bool bOn)
{
    for (const IvsOverlay_e eType : SwitchedOverlays)
        SetOverlayFlag(eType, bOn);
}

// Decides what is really shown. The global disable comes first and beats even a forced rule; next,
// a forced rule turns the overlay on whatever was asked; otherwise the wish counts only while
// CanShowIvsRule agrees. The result tells whether the player took the call, not whether the
// overlay is visible: a request for on that was turned into off still returns true.
bool CBaseVideoControl::ApplyIvsOverlay(IvsOverlay_e eType, bool bOn)
{
    if (IvsEnableType() == Common::OverlayDisabled)
        bOn = false;
    else if (m_pShowIvsRule)
        bOn = m_pShowIvsRule->IsIvsRuleForced() || (bOn && m_pShowIvsRule->CanShowIvsRule());

    const auto pPlayer = GetPlayer();
    const bool bApplied = pPlayer && pPlayer->SetIvsOverlay(eType, bOn);
    if (bApplied && bOn)
        m_shownOverlays.insert(eType);
    else
        m_shownOverlays.erase(eType);
    return bApplied;
}

// Sends the wanted flags to the player again without changing them. The face feature has no place
// in the switched list, so it is turned off explicitly.
void CBaseVideoControl::ReapplyIvsOverlay()
{
    for (const IvsOverlay_e eType : SwitchedOverlays)
        ApplyIvsOverlay(eType, IsIvsOverlayOn(eType));
    ApplyIvsOverlay(IvsOverlay_e::FaceFeature, false);
}

// Writes the entry without touching the flags or the player, unlike SetIvsOverlayInfo.
void CBaseVideoControl::SaveIvsOverlaySwitch(IvsOverlay_e eType, bool bOn)
{
    WriteSwitch(ChannelIdText(), OverlayKey(eType), bOn, OverlayFile);
}

std::optional<bool> CBaseVideoControl::LoadIvsOverlaySwitch(IvsOverlay_e eType) const
{
    return ReadSwitch(ChannelIdText(), OverlayKey(eType), OverlayFile);
}

} // namespace WindowModule
