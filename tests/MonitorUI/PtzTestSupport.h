/*
 * Provides the fixture for tests of the PTZ control: it makes the control for a sample camera,
 * collects the notices shown, and spies on the changes the control reports for its buttons. A test
 * calls Execute, then waits with Eventually, Told or Mirrored, which keep the event loop running
 * so that answers can arrive. Dialogs are answered by a timer that must be set before the call
 * that opens them. TearDown undoes the set-up in an order that lets go of the control while the
 * facade still exists.
 */
#pragma once

#include "MonitorUI/UI/PtzCtrlInWnd/PtzCtrlInWndControl.h"
#include "api/device/DeviceFunctionManager.h"
#include "facade/GlobalPtzInfo.h"
#include "site/device/PtzCameras.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

/// A PTZ control for a camera of the sample site, as a live window's column makes it, and the notices it shows.
class CPtzTest : public CFacadeTest
{
protected:
    using Function_e = DeviceFuncLogical::Ptz_Func_Def_e;

    static void SetUpTestSuite() { WYGUI::ApplySkinToApplication(); }

    void SetUp() override
    {
        CFacadeTest::SetUp();
        // The connection is kept because the notifier is a singleton and the lambda holds this. If
        // it were not cut in TearDown, a later notice would write into a destroyed fixture.
        m_noticeWatch = QObject::connect(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded,
                                         [this](const WYGUI::Notice_t& notice) { notices << notice.strText; });
        owner.resize(640, 360);
        MakeControl();
    }

    void TearDown() override
    {
        pControl.reset();
        QObject::disconnect(m_noticeWatch);
        Vicore::CGlobalPtzInfo::Instance().Clear();
        // Objects handed to deleteLater would otherwise wait for the next event loop. They are
        // deleted here, before the base class takes its own set-up down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CFacadeTest::TearDown();
    }

    /// The camera's shared state exists once its PTZ Control was switched on.
    void MakeControl(const char* szCamera = Sample::YardPtz)
    {
        pControl = std::make_unique<MonitorUI::CPtzCtrlInWndControl>();
        pControl->SetSessionId(WyPluginAPI::CurrentSession);
        pControl->SetInterfaceSetManager(Facade());
        pControl->SetPopupParent(&owner);
        pControl->SetCameraId(szCamera);
        Vicore::CGlobalPtzInfo::Instance().UpdatePtzInfo(WyPluginAPI::CurrentSession, szCamera, {});
        // The spy is made last, so changes reported while the control is being set up are not
        // recorded. Each new control starts with an empty record.
        pUiChanges = std::make_unique<QSignalSpy>(pControl.get(), &MonitorUI::CPtzCtrlInWndControl::sgnNotifyUiChange);
    }

    // The control is released before the user changes and made anew afterwards, for the default
    // camera. Notices collected so far are kept.
    void SwitchTo(const std::string& strUser)
    {
        pControl.reset();
        SwitchUser(strUser);
        MakeControl();
    }

    void Execute(Function_e eFunction, bool bChecked = false,
                 MonitorUI::PtzAction_e eAction = MonitorUI::PtzAction_e::Click, const QPoint& anchor = {400, 400},
                 MonitorUI::PtzPlacement_e ePlacement = MonitorUI::PtzPlacement_e::Beside)
    {
        pControl->ExecutePtzFunc({eFunction, eAction, bChecked, anchor, ePlacement});
    }

    std::shared_ptr<DeviceFuncLogical::IPtzFunction> Ptz()
    {
        return Facade()->GetDeviceFunctionManager()->GetPtzFunction(WyPluginAPI::CurrentSession);
    }

    Vicore::CAMERAPTZ_INFO State(const char* szCamera = Sample::YardPtz) const
    {
        Vicore::CAMERAPTZ_INFO state;
        Vicore::CGlobalPtzInfo::Instance().GetPtzInfo(WyPluginAPI::CurrentSession, szCamera, state);
        return state;
    }

    Site::PtzPose_t Pose(const char* szCamera = Sample::YardPtz) const
    {
        return GetSite().Module<Site::CPtzCameras>().Pose(szCamera);
    }

    // Returns as soon as the condition holds, or false after 20 seconds. Events are handled
    // between the polls, and the condition may run many times, so it should not change what it
    // checks.
    template <typename Condition>
    static bool Eventually(Condition condition, int iMs = 20000)
    {
        return QTest::qWaitFor([&] { return bool(condition()); }, iMs);
    }

    // Compares whole notices and includes those that came before the call. On failure it lists
    // what was shown instead.
    testing::AssertionResult Told(const QString& strText)
    {
        if (Eventually([&] { return notices.contains(strText); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "Notices: " << qPrintable(notices.join(" | "));
    }

    /// Whether the column was told to show the function's button so.
    bool Mirrored(Function_e eFunction, bool bOn)
    {
        // Searches the whole record since the control was made, so an earlier matching change
        // counts even if a later one reversed it.
        return Eventually([&] {
            for (const QVariantList& change : *pUiChanges) {
                if (change[0].value<Function_e>() == eFunction && change[1].toBool() == bOn)
                    return true;
            }
            return false;
        });
    }

    /// Presses a button of the next modal dialog or message box, once it shows.
    static void AnswerNextDialog(const QString& strButton)
    {
        WithNextDialog([strButton](QWidget* pDialog) { pDialog->findChild<QAbstractButton*>(strButton)->click(); });
    }

    // Returns at once; the action runs later, inside the event loop of the dialog it answers. Call
    // it only when a dialog will come, because the timer goes on polling until it finds one.
    static void WithNextDialog(std::function<void(QWidget*)> act)
    {
        auto* pPoll = new QTimer(qApp);
        QObject::connect(pPoll, &QTimer::timeout, [pPoll, act] {
            if (QWidget* pDialog = QApplication::activeModalWidget()) {
                // Stopped before the action, which may itself run an event loop in which the timer
                // could fire again. The timer cannot be deleted directly here, as its own signal
                // is being handled.
                pPoll->stop();
                pPoll->deleteLater();
                act(pDialog);
            }
        });
        pPoll->start(20);
    }

    // Declared before the control, so it is destroyed after it.
    QWidget owner;
    std::unique_ptr<MonitorUI::CPtzCtrlInWndControl> pControl;
    std::unique_ptr<QSignalSpy> pUiChanges;
    QStringList notices;

private:
    QMetaObject::Connection m_noticeWatch;
};
