#include "MonitorUI/UI/EventInfoView/Detail/AlarmRowTexts.h"

#include "MonitorUI/UI/EventInfoView/ExtData/DetailReaders.h"
#include "api/alarm/AlarmTypeGroups.h"
#include "facade/TimeConvert.h"
#include "facade/events/AlarmType.h"

#include <QCoreApplication>

namespace MonitorUI {

namespace AlarmType = AlarmLogical::AlarmType;
using AlarmLogical::AlarmSource_e;

namespace {

constexpr int CurrentSession = -1;

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(MonitorUI::CEventInfoDetailWnd)
};

QString DeviceTime(const AlarmDetailInfo_t& stuRow)
{
    const Vicore::CTimeConvert& times = Vicore::CTimeConvert::GetInstance();
    const std::string strSource = stuRow.strSourceCode.toStdString();
    if (stuRow.eSourceType == AlarmSource_e::Channel)
        return times.GetFormatDeviceTime(stuRow.nAlarmTime, strSource, {}, stuRow.iSessionID);
    if (stuRow.eSourceType == AlarmSource_e::Device)
        return times.GetFormatDeviceTimeByDevID(stuRow.nAlarmTime, strSource, {}, stuRow.iSessionID);
    if (stuRow.eSourceType == AlarmSource_e::DevicePart && !stuRow.strDeviceCode.isEmpty())
        return times.GetFormatDeviceTimeByDevID(stuRow.nAlarmTime, stuRow.strDeviceCode.toStdString(), {},
                                                stuRow.iSessionID);
    return {};
}

/// For a type that the site no longer lists.
QString FallbackCategory(int iType)
{
    if (AlarmType::IsAlarmInput(iType))
        return Texts::tr("Alarm Input Channel");
    if (AlarmType::SoftTriggers.Has(iType))
        return Texts::tr("Soft Trigger");
    if (AlarmType::Combined.Has(iType))
        return Texts::tr("Combined Event");
    if (AlarmType::CustomAlarms.Has(iType))
        return Texts::tr("Custom Alarm");
    return iType == AlarmType::VideoChannelCustom ? Texts::tr("Video Channel") : Texts::tr("Category Deleted");
}

void CompleteCategory(AlarmDetailInfo_t& stuRow)
{
    AlarmLogical::Alarm_Type_Category_Info stuCategory;
    Vicore::CAlarmType::Instance().GetCategoryInfoByAlarmId(stuRow.iAlarmType, stuCategory, stuRow.iSessionID);
    stuRow.iCategoryId = stuCategory.iCategoryId;
    stuRow.strCategoryName = stuCategory.strCategoryName.empty() ? FallbackCategory(stuRow.iAlarmType)
                                                                 : QString::fromStdString(stuCategory.strCategoryName);
    if (stuRow.strAlarmTypeName.isEmpty())
        stuRow.strAlarmTypeName = Vicore::CAlarmType::GetAlarmTypeName();
}

/// A recorder reports a disk as "<>NAME:STATE"; any other message is shown as it came.
QString DiskMessage(const QString& strMessage)
{
    if (!strMessage.contains("<>"))
        return strMessage;
    const QString strReport = strMessage.mid(2);
    const QStringList listStates = {QString(), Texts::tr("Temperature of the disk is very high."),
                                    Texts::tr("Disk link exception."), Texts::tr("A disk error will occur.")};
    const QStringList listParts = strReport.split(':');
    const int iState = listParts.size() == 2 ? listParts[1].toInt() : -1;
    return iState >= 0 && iState < listStates.size() ? listParts[0] + ':' + listStates[iState] : strReport;
}

QString Description(const AlarmDetailInfo_t& stuRow)
{
    if (stuRow.iAlarmType != AlarmType::DiskHealth)
        return QString::fromStdString(stuRow.vecDescription.front());
    QStringList listLines;
    for (const std::string& strMessage : stuRow.vecDescription)
        listLines.append(DiskMessage(QString::fromStdString(strMessage)));
    return listLines.join('\n');
}

/// `iNameSession` is the site whose names are asked for; -1 is the current one.
void CompleteTimeAndType(AlarmDetailInfo_t& stuRow, int iNameSession)
{
    if (stuRow.strAlarmTime.isEmpty())
        stuRow.strAlarmTime = Vicore::CTimeConvert::GetInstance().GetFormatLocalTime(stuRow.nAlarmTime);
    if (stuRow.strAlarmTypeName.isEmpty())
        stuRow.strAlarmTypeName = Vicore::CAlarmType::Instance().CovertAlarmNameByType(stuRow.iAlarmType, iNameSession);
}

} // namespace

AlarmDetailInfo_t MakeAlarmRow(const AlarmLogical::AlarmInfo_t& stuAlarm)
{
    const auto text = QString::fromStdString;

    AlarmDetailInfo_t stuRow;
    stuRow.strAlarmCode = text(stuAlarm.strAlarmCode);
    stuRow.iAlarmType = stuAlarm.iAlarmType;
    stuRow.iCategoryId = stuAlarm.iCategoryId;
    stuRow.eAlarmLevel = stuAlarm.eLevel;
    stuRow.nAlarmTime = stuAlarm.llTime;
    stuRow.iSessionID = stuAlarm.iSessionId;
    stuRow.strSiteName = text(stuAlarm.strSiteName);
    stuRow.eSourceType = stuAlarm.eSourceType;
    stuRow.strSourceCode = text(stuAlarm.strSourceCode);
    stuRow.strSourceName = text(stuAlarm.strSourceName);
    stuRow.strDeviceCode = text(stuAlarm.strDeviceCode);
    stuRow.fGpsX = stuAlarm.fGpsX;
    stuRow.fGpsY = stuAlarm.fGpsY;
    stuRow.strHydrologyName = text(stuAlarm.strHydrologyName);
    stuRow.strHydrologyId = text(stuAlarm.strHydrologyId);
    stuRow.vecDescription = stuAlarm.vecDescription;
    stuRow.strEventRemark = text(stuAlarm.strEventRemark);
    stuRow.strProtocolId = text(stuAlarm.strProtocolId);
    stuRow.strExtData = text(stuAlarm.strExtData);
    stuRow.bLinkControl = stuAlarm.bLinkControl;
    stuRow.vecLinkVideo = stuAlarm.vecLinkVideo;
    stuRow.listPicUrl = text(stuAlarm.strPictureUrls).split(';', Qt::SkipEmptyParts);
    stuRow.listPicUrl.removeDuplicates();
    CompleteTimeAndType(stuRow, stuRow.iSessionID);
    return stuRow;
}

void CompleteAlarmRow(AlarmDetailInfo_t& stuRow)
{
    CompleteTimeAndType(stuRow, CurrentSession);
    if (stuRow.strDeviceTime.isEmpty())
        stuRow.strDeviceTime = DeviceTime(stuRow);
    if (stuRow.strCategoryName.isEmpty())
        CompleteCategory(stuRow);
    if (stuRow.iCategoryId == AlarmLogical::AlarmCategory::CombinedEvent)
        stuRow.stuCombination = ReadCombination(stuRow);
    if (stuRow.strDescription.isEmpty() && !stuRow.vecDescription.empty())
        stuRow.strDescription = Description(stuRow);
}

AlarmSubRecord_t ReadCombination(const AlarmDetailInfo_t& stuRow)
{
    AlarmSubRecord_t stuCombination;
    stuCombination.bCombined = true;
    ParseCombinationAlarmInfo(stuRow.strExtData, &stuCombination);
    FillSubAlarmTypeNames(stuCombination, stuRow.iSessionID);
    return stuCombination;
}

void FillSubAlarmTypeNames(AlarmSubRecord_t& stuCombination, int iSessionId)
{
    for (AlarmExtendFields_t& stuAlarm : stuCombination.alarmConfigurations) {
        const QString strName = Vicore::CAlarmType::Instance().CovertAlarmNameByType(stuAlarm.alarmTypeId, iSessionId);
        stuAlarm.alarmTypeName = (strName.isEmpty() ? Texts::tr("Type Deleted") : strName).toStdString();
    }
}

} // namespace MonitorUI
