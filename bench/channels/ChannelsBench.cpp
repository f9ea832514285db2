/*
 * Times a login up to the first painted device tree, and a search up to the repaint, at 100 and
 * then at 10000 channels. Each run restarts first and builds the facade, model, filter and tree
 * anew, so no run reuses another's objects. The sizes must go upwards, because cameras are only
 * ever added.
 */
#include "Figure.h"
#include "facade/InterfaceSetManager.h"
#include "facade/tree/GroupManagerModel.h"
#include "facade/tree/GroupSortFilterProxyModel.h"
#include "facade/tree/TreeWnd.h"
#include "site/group/Devices.h"
#include "support/SiteTest.h"
#include "widgets/Skin.h"

#include <QElapsedTimer>

using namespace Vicore;

namespace {

/// How the time from the login to a painted device tree grows with the number of channels.
class ChannelsBench : public CSiteTest
{
protected:
    struct Times_t
    {
        double dLoginMs = 0;
        double dSearchMs = 0;
    };

    Times_t Measure()
    {
        Restart();
        QElapsedTimer clock;
        clock.start();
        LogIn();

        CInterfaceSetManager facade;
        for (WyPluginAPI::IAbstractResourceManager* pManager : Managers())
            facade.AddAbstractResourceManager(pManager);
        const auto pGroup = GetGroup(&facade);
        pGroup->LoadGroup();
        Settle();
        EXPECT_TRUE(pGroup->GetGroupFlag());

        CGroupManagerModel model;
        model.SetInterfaceSetManager(&facade);
        CGroupSortFilterProxyModel filter(model, nullptr);
        CTreeWnd tree;
        tree.CreateTreeWnd(&filter);
        tree.resize(280, 900);
        // Grabbing paints the tree into a pixmap before it returns, so the painting falls within
        // the measured time without a visible window.
        tree.grab();

        Times_t times;
        times.dLoginMs = clock.restart();
        filter.SetFilterText("Camera 20");
        tree.grab();
        times.dSearchMs = clock.elapsed();
        return times;
    }

    Times_t MedianWith(std::size_t channels)
    {
        const std::size_t present = GetSite().Module<Site::CDevices>().Channels().size();
        // Adds only the difference: with 100 present, a target of 10000 asks for 9900. The
        // subtraction is unsigned, so the target must not be below what is present.
        Admin({"add-sample-cameras", std::to_string(channels - present)});
        std::array<Times_t, 5> runs;
        std::generate(runs.begin(), runs.end(), [this] { return Measure(); });
        // Login time alone picks the run; the search time returned is the one from that same run.
        std::sort(runs.begin(), runs.end(), [](const Times_t& a, const Times_t& b) { return a.dLoginMs < b.dLoginMs; });
        return runs[runs.size() / 2];
    }
};

TEST_F(ChannelsBench, Run)
{
    WYGUI::ApplySkinToApplication();
    const Times_t small = MedianWith(100);
    const Times_t large = MedianWith(10000);
    PrintFigure("login_100_ms", small.dLoginMs);
    PrintFigure("login_10000_ms", large.dLoginMs);
    PrintFigure("search_10000_ms", large.dSearchMs);
    PrintFigure("time_ratio", large.dLoginMs / small.dLoginMs);
}

} // namespace
