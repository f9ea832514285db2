#include "pages/monitor/LiveView.h"
#include "api/user/UserManager.h"
#include "facade/tree/TreeNode.h"
#include "support/FacadeTest.h"
#include "support/SampleChannels.h"

namespace {

class LiveViewDoors : public CFacadeTest
{
protected:
    bool Callable(const char* szChannel)
    {
        const Pages::CLiveView view(Facade(), 1);
        return view.IsCallable({Facade()->GetUserManager()->GetSessionId(), szChannel});
    }
};

// A station without a call number is called too, so that the user hears why it cannot be reached.
TEST_F(LiveViewDoors, EveryDoorStationOffersACall)
{
    EXPECT_TRUE(Callable("1000050$1$0$0"));  // Tower Door Station
    EXPECT_TRUE(Callable("1000053$1$0$0"));  // Spare Door Station, without a call number
    EXPECT_FALSE(Callable(Sample::Lobby));
    EXPECT_FALSE(Callable(Sample::FrontDoor));
}

} // namespace
