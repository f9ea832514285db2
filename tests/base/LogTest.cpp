#include "base/Log.h"

#include <gmock/gmock.h>

TEST(Log, FormatsItsArguments)
{
    testing::internal::CaptureStderr();
    KLOG_INFO("channel %s, window %d", "Lobby", 3);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("channel Lobby, window 3"));
}
