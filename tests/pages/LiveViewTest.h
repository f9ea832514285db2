#pragma once

#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "pages/monitor/LiveView.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"

#include <QCoreApplication>

#include <memory>

/// A live view of the monitor centre on the sample site, shown at a common size.
class CLiveViewTest : public CFacadeTest
{
protected:
    void SetUp() override
    {
        CFacadeTest::SetUp();
        WYGUI::ApplySkinToApplication();
        pView = std::make_unique<Pages::CLiveView>(Facade(), 1);
        pView->resize(1280, 720);
        pView->show();
    }

    void TearDown() override
    {
        pView.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CFacadeTest::TearDown();
    }

    WindowModule::CWindowManager& Manager() const { return pView->Manager(); }
    /// The live window in the first cell, if one is there.
    WindowModule::CPreviewWnd* Wnd() const { return pView->Manager().GetPreviewWnd(0); }

    std::unique_ptr<Pages::CLiveView> pView;
};
