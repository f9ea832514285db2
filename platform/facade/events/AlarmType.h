#pragma once

#include "api/alarm/AlarmManager.h"

#include <QObject>

#include <map>

namespace Vicore {

class CInterfaceSetManager;

/// The names and categories of the alarm types of every logged-in site. For the GUI thread.
/// A session below 1 is the current one.
class CAlarmType : public QObject, public AlarmLogical::IAlarmFunctionObserver
{
    Q_OBJECT

public:
    /// Made again on the first use after DestroyInstance.
    static CAlarmType& Instance();
    static void DestroyInstance();

    void SetInterfaceSetManager(CInterfaceSetManager* pManager);
    /// Forgets every site and the facade.
    void DetachComponent();

    /// Reads a site's types and follows their changes. Call it after each login.
    void QueryAlarmTypeInfo(int iSessionId);
    void UnbindSite(int iSessionId);
    std::vector<int> GetSessions() const;

    std::vector<AlarmLogical::AlarmTypeInfo_t> GetAlarmTypeInfo(int iSessionId) const;
    /// Empty for an unknown type.
    QString CovertAlarmNameByType(int iAlarmType, int iSessionId) const;
    /// What to call a type that has no name.
    static QString GetAlarmTypeName();
    /// Leaves the record alone, and gives false, for an unknown type.
    bool GetCategoryInfoByAlarmId(int iAlarmType, AlarmLogical::Alarm_Type_Category_Info& stuInfo,
                                  int iSessionId) const;

    bool IsFaceRepositoryAlarm(int iAlarmType, int iSessionId) const;
    bool IsAccessAlarm(int iAlarmType, int iSessionId) const;
    /// -1 unless the type is a door's or a lift's.
    int GetAccessEventCategoryId(int iAlarmType, int iSessionId) const;

signals:
    void SignalUpdateAlarmType(int iSessionId);
    /// A type of any site was renamed.
    void SignalNotifySitemAlarmFunctionState(const AlarmLogical::IAlarmFunctionObserver::Param& struParam);

private:
    struct Site_t
    {
        std::map<int, AlarmLogical::AlarmTypeInfo_t> mapTypes;
        WyPluginAPI::CObserverRegistration registration;
    };

    CAlarmType() = default;

    void OnNotify(const Param& param) override;
    void RenameType(const Param& param);
    int ResolveSession(int iSessionId) const;
    const AlarmLogical::AlarmTypeInfo_t* Find(int iAlarmType, int iSessionId) const;
    int CategoryOf(int iAlarmType, int iSessionId) const;

    CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    std::map<int, Site_t> m_mapSites;
};

} // namespace Vicore
