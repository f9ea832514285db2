#include "WebBusinessModule/AccessMainControl/CallCommon.h"

#include "api/access/AccessControlManager.h"
#include "api/anpr/ANPRMonitorManager.h"
#include "api/config/RemoteConfigManager.h"
#include "api/config/SystemConfig.h"
#include "api/group/DeviceRecords.h"
#include "api/group/GroupManager.h"
#include "api/user/UserManager.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WyPainterHelper.h"

#include <QAbstractButton>
#include <QSound>

#include <map>

namespace WebBusinessModule {

namespace {

constexpr int SplitSteps[] = {1, 4, 9, 16, 25};
constexpr int LargestSplit = 36;

} // namespace

bool IsDoorStation(int iDeviceType, std::uint64_t ullCapabilities)
{
    GroupLogical::DeviceInfo_t device;
    device.iType = iDeviceType;
    device.ullCapabilities = ullCapabilities;
    return device.IsDoorStation();
}

bool HasDoorStationVideo(int iDeviceType, std::uint64_t ullCapabilities)
{
    return IsDoorStation(iDeviceType, ullCapabilities) && iDeviceType != GroupLogical::DeviceType::EmergencyPhone;
}

QString VideoChannelOf(const QString& strDeviceId)
{
    return QString::fromStdString(
        GroupLogical::MakeChannelId(strDeviceId.toStdString(), GroupLogical::ChannelKind_e::Video, 0));
}

QString DoorChannelOf(const QString& strDeviceId)
{
    return QString::fromStdString(
        GroupLogical::MakeChannelId(strDeviceId.toStdString(), GroupLogical::ChannelKind_e::Door, 0));
}

int SplitCountFor(int iChannels)
{
    if (iChannels < 0)
        return LargestSplit;
    for (int iSplit : SplitSteps) {
        if (iChannels <= iSplit)
            return iSplit;
    }
    return LargestSplit;
}

QString GetRingSoundPath(const QString& strName)
{
    const QString strLanguage = Vicore::CGlobalInfo::Instance().GetClientStrLanguage() == "zh" ? "zh" : "en";
    return QString("%1/Sound/sound_%2/%3.wav").arg(WYGUI::WyDir::GetCurrentPath(), strLanguage, strName);
}

QSound* RingTone(const QString& strName)
{
    static std::map<QString, QSound*> tones;
    const QString strPath = GetRingSoundPath(strName);
    QSound*& pTone = tones[strPath];
    if (!pTone) {
        pTone = new QSound(strPath);
        pTone->setLoops(QSound::Infinite);
    }
    return pTone;
}

void ApplyClassStyleSheet(QWidget* pWidget)
{
    QString strSheet;
    if (RMX::loadStyleSheet(RMX::GetSkinPath(AccessSkinFolder, pWidget->objectName() + ".qss"), strSheet))
        pWidget->setStyleSheet(strSheet);
}

void SetButtonIcon(QAbstractButton* pButton, const QString& strFile)
{
    if (auto* pHelper = dynamic_cast<WYGUI::WyPainterHelper*>(pButton))
        pHelper->SetBackgroundImage(RMX::GetSkinPath("Icon") + strFile);
    else
        pButton->setIcon(QIcon(RMX::GetSkinPath("Icon") + strFile));
}

void PostNotice(const QString& strText, bool bEnterCenter)
{
    WYGUI::WyMessageNotify::Instance().AddTextNotification(strText, bEnterCenter);
}

int CurrentSessionId(const Vicore::CInterfaceSetManager* pFacade)
{
    UserLogical::IUserManager* pUsers = pFacade ? pFacade->GetUserManager() : nullptr;
    return pUsers ? pUsers->GetSessionId() : WyPluginAPI::CurrentSession;
}

namespace {

template <class Manager>
bool HasUsers(const Vicore::CInterfaceSetManager* pFacade, Manager* pManager)
{
    return pManager && pFacade->GetUserManager();
}

} // namespace

std::shared_ptr<AccessControlLogical::IVideoTalkCenterManager>
VideoTalkCenter(const Vicore::CInterfaceSetManager* pFacade)
{
    auto* pManager = pFacade ? pFacade->GetAccessControlManager() : nullptr;
    return HasUsers(pFacade, pManager) ? pManager->GetVideoTalkCenterManager(CurrentSessionId(pFacade)) : nullptr;
}

std::shared_ptr<AccessControlLogical::IDoorManager> DoorManager(const Vicore::CInterfaceSetManager* pFacade)
{
    auto* pManager = pFacade ? pFacade->GetAccessControlManager() : nullptr;
    return HasUsers(pFacade, pManager) ? pManager->GetDoorManager(CurrentSessionId(pFacade)) : nullptr;
}

std::shared_ptr<AccessControlLogical::IPersonManager> PersonManager(const Vicore::CInterfaceSetManager* pFacade)
{
    auto* pManager = pFacade ? pFacade->GetAccessControlManager() : nullptr;
    return HasUsers(pFacade, pManager) ? pManager->GetPersonManager(CurrentSessionId(pFacade)) : nullptr;
}

std::shared_ptr<ANPRMonitorLogical::IEntranceManager> EntranceManager(const Vicore::CInterfaceSetManager* pFacade)
{
    auto* pManager = pFacade ? pFacade->GetANPRMonitorManager() : nullptr;
    return HasUsers(pFacade, pManager) ? pManager->GetEntranceManager(CurrentSessionId(pFacade)) : nullptr;
}

std::shared_ptr<GroupLogical::IGroup> Group(const Vicore::CInterfaceSetManager* pFacade)
{
    auto* pManager = pFacade ? pFacade->GetGroupManager() : nullptr;
    return HasUsers(pFacade, pManager) ? pManager->GetGroup(CurrentSessionId(pFacade)) : nullptr;
}

std::shared_ptr<RemoteConfigLogical::ISystemConfig> SystemConfig(const Vicore::CInterfaceSetManager* pFacade)
{
    auto* pManager = pFacade ? pFacade->GetRemoteConfigManager() : nullptr;
    return HasUsers(pFacade, pManager) ? pManager->GetSystemConfig(CurrentSessionId(pFacade)) : nullptr;
}

std::shared_ptr<UserLogical::IUser> CurrentUser(const Vicore::CInterfaceSetManager* pFacade)
{
    UserLogical::IUserManager* pUsers = pFacade ? pFacade->GetUserManager() : nullptr;
    return pUsers ? pUsers->GetUser(pUsers->GetSessionId()) : nullptr;
}

} // namespace WebBusinessModule
