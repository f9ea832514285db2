/*
 * Checks that CopyFrom carries over some settings and leaves others behind, and that Share makes a
 * co-owner from a raw pointer.
 */
#include "WindowModule/WindowConfig.h"

#include <gtest/gtest.h>

using namespace WindowModule;

TEST(WindowConfig, CopyingSettingsKeepsWhatTheManagerKnows)
{
    CWindowConfig source;
    source.SetToolBarKind(ToolBarKind_AlarmLink);
    source.SetFeatureFlags(Feature_Detection);
    source.SetMovixSearchEnabled(true);
    *source.GetAreaState() = {true, true, false, true, true};

    CWindowConfig target;
    target.CopyFrom(nullptr);
    target.CopyFrom(&source);

    EXPECT_EQ(target.GetToolBarKind(), ToolBarKind_AlarmLink);
    // The source set just Feature_Detection, yet asking for it together with Feature_Door
    // succeeds.
    EXPECT_TRUE(target.HasFeatureFlag(Feature_Detection | Feature_Door));
    EXPECT_FALSE(target.IsMovixSearchEnabled());
    const AreaState_t& state = *target.GetAreaState();
    EXPECT_FALSE(state.bFullScreen || state.bVideoShown || state.bAllWndHidden);
    EXPECT_TRUE(state.bServerConnected && state.bIgnoreDisplayScale);
}

TEST(WindowConfig, SharedSettingsOutliveTheirOwner)
{
    auto pOwned = std::make_shared<CWindowConfig>();
    const std::weak_ptr<CWindowConfig> pWatch = pOwned;
    const auto pKept = CWindowConfig::Share(pOwned.get());
    pOwned.reset();
    // A weak_ptr keeps nothing alive, so after the reset pKept must be what holds the object.
    EXPECT_FALSE(pWatch.expired());
}
