#pragma once

#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoContent.h"
#include "Corvane/LinkBusiness/LinkBusiness.h"
#include "api/alarm/AlarmTypes.h"
#include "facade/events/AlarmCenterForUI.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"

#include <QWidget>

#include <memory>
#include <string>

/// A main window with the linkage hub and its alarm pop-up on the sample site, fed alarms as the event hub would.
class CAlarmPopupFixture : public CFacadeTest
{
protected:
    void SetUp() override
    {
        WYGUI::ApplySkinToApplication();
        CFacadeTest::SetUp();
        Vicore::CAlarmCenterForUI::Instance().Init();
        m_pMain = std::make_unique<QWidget>();
        m_pMain->resize(1280, 800);
        m_pMain->show();
        m_pHub = std::make_unique<Corvane::CLinkBusiness>();
        m_pHub->Init(m_pMain.get(), Facade());
        ASSERT_NE(Popup(), nullptr);
    }

    void TearDown() override
    {
        m_pHub->UnInit();
        m_pHub.reset();
        m_pMain.reset();
        Vicore::CAlarmCenterForUI::Instance().UnInit();
        CFacadeTest::TearDown();
    }

    Corvane::QAlarmLinkVideoContent* Popup() const { return m_pHub->GetAlarmLinkVideoContent(); }

    /// Hands the alarm to the pop-up as the event hub would.
    static void Deliver(const AlarmLogical::AlarmInfo_t& stuInfo)
    {
        const Vicore::CAlarmEvent event(stuInfo);
        emit Vicore::CAlarmCenterForUI::Instance().sgnAlarmEvent(&event);
    }

    /// An alarm of the sample site's first session, linked to iCameras views of its first camera.
    static AlarmLogical::AlarmInfo_t MakeAlarm(const std::string& strCode, const std::string& strSource,
                                               int iCameras = 1, int iType = 303)
    {
        AlarmLogical::AlarmInfo_t stuInfo;
        stuInfo.strAlarmCode = strCode;
        stuInfo.strSourceCode = strSource;
        stuInfo.strSourceName = strSource;
        stuInfo.iAlarmType = iType;
        stuInfo.iSessionId = 1;
        stuInfo.llTime = 1700000000;
        for (int i = 0; i < iCameras; ++i)
            stuInfo.vecLinkVideo.push_back({"1000001$1$0$0", i == 0 ? "North" : "", 1});
        return stuInfo;
    }

    std::unique_ptr<QWidget> m_pMain;
    std::unique_ptr<Corvane::CLinkBusiness> m_pHub;
};
