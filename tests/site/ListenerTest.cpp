/*
 * Sends HTTP and HTTPS requests to the port of a running site and checks who is served, and what.
 * SetUp puts a file among the site's files and keeps the user's token; Client and Status turn a
 * path and a token into an answer. The tests go through tokens and cookies, paths that lead out of
 * the folder, certificates, a port that is already taken and the lookup of a parking position.
 */
#include "support/SiteTest.h"

#include "base/Json.h"
#include "site/Sites.h"

#include <QFile>
#include <gmock/gmock.h>
#include <httplib.h>

#include <fstream>

namespace {

class ListenerTest : public CSiteTest
{
protected:
    void SetUp() override
    {
        CSiteTest::SetUp();
        // The blank in the name means that the request path needs an escape, so each successful
        // request also shows that the site decodes %20.
        std::ofstream(GetSite().FilePath("notes/a b.txt")) << "served";
        m_strToken = UserManager()->GetUser()->GetToken();
    }

    httplib::Client Client(const std::string& strScheme = "http") const
    {
        httplib::Client client(strScheme + "://127.0.0.1:" + std::to_string(GetSite().Info().iPort));
        // Paths go out as the tests write them, so that the site itself meets escapes such as
        // %2e%2e and %2f.
        client.set_url_encode(false);
        return client;
    }

    int Status(const std::string& strPath, const std::string& strToken) const
    {
        const auto answer = Client().Get(strPath, {{"X-Subject-Token", strToken}});
        // A request without any answer, such as a refused connection, counts as 0, which is no
        // HTTP status, so a comparison fails instead of reading a null result.
        return answer ? answer->status : 0;
    }

    const std::string m_strPath = "/files/notes/a%20b.txt";
    std::string m_strToken;
};

TEST_F(ListenerTest, ServesOnlyToALoginThatStillHolds)
{
    EXPECT_EQ(Status(m_strPath, m_strToken), 200);
    EXPECT_EQ(Client().Get(m_strPath)->status, 401);
    EXPECT_EQ(Status(m_strPath, m_strToken + '0'), 401);

    Admin({"offline"});
    // The token still holds here, so the answer is 503 for a site that is offline and not the 401
    // of a bad login.
    EXPECT_EQ(Status(m_strPath, m_strToken), 503);
    Admin({"online"});
    UserManager()->GetLoginManager()->Logout();
    Settle();
    EXPECT_EQ(Status(m_strPath, m_strToken), 401);
}

TEST_F(ListenerTest, ATokenInTheQueryOpensWhatThePageLoadsNext)
{
    const std::string strCookie = Client().Get(m_strPath + "?token=" + m_strToken)->get_header_value("Set-Cookie");
    // Only the name and value before the first semicolon go back, as a browser would send them;
    // the rest are attributes. The cookie other=1 in front makes the site find its own among
    // several, and no token header is sent.
    const auto answer = Client().Get(m_strPath, {{"Cookie", "other=1; " + strCookie.substr(0, strCookie.find(';'))}});
    EXPECT_EQ(answer->body, "served");
}

TEST_F(ListenerTest, ServesNothingOutsideItsFolder)
{
    const std::string strKey = GetSite().Info().strFolder + "/site.key";
    // The link lies inside the served folder but leads to the key outside it, so a check of the
    // path's text alone would let it through.
    ASSERT_TRUE(QFile::link(QString::fromStdString(strKey), QString::fromStdString(GetSite().FilePath("link"))));
    // The token is valid, so a 401 would fail the test: the refusal has to come from the path.
    for (const std::string& strPath :
         std::vector<std::string>{"/files/../site.key", "/files/%2e%2e/site.db", "/files/notes/..%2f..%2fsite.key",
                                  "/files/link", "/files/" + strKey, "/site.key", "/files/notes/"})
        EXPECT_THAT(Status(strPath, m_strToken), testing::AnyOf(403, 404)) << strPath;
}

TEST_F(ListenerTest, SpeaksHttpsOnTheSamePortWithTheSitesOwnCertificate)
{
    httplib::Client trusting = Client("https");
    trusting.set_ca_cert_path(GetSite().CertificatePath());
    const auto answer = trusting.Get(m_strPath, {{"X-Subject-Token", m_strToken}});
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(answer->body, "served");

    // This client trusts the certificate of another site instead, so the TLS handshake fails and
    // there is no answer at all, not even an error status.
    httplib::Client trustingAnother = Client("https");
    trustingAnother.set_ca_cert_path(AddSite("Other", "127.0.0.1")->CertificatePath());
    EXPECT_FALSE(trustingAnother.Get(m_strPath));
}

TEST_F(ListenerTest, ASiteWhosePortAnotherProgramTookStartsOnAFreeOneAndKeepsIt)
{
    const std::string strAddress = "127.0.0.6";
    // Port 0 lets the site pick a port. The test's own server then binds that port, so it is taken
    // by the time StartAll runs.
    const int iMadeOn = Site::CSites::Create("Harbour", strAddress, 0, Site::CSite::Content_e::Empty).iPort;
    httplib::Server other;
    ASSERT_TRUE(other.bind_to_port(strAddress, iMadeOn));

    Site::CSites::Instance().StartAll();
    std::map<std::string, int> portsByName;
    for (const Site::SiteInfo_t& info : Site::CSites::List())
        portsByName[info.strName] = info.iPort;
    // The site that runs here holds its own port.
    EXPECT_EQ(portsByName[Site::CSites::DefaultName], GetSite().Info().iPort);
    const int iMovedTo = portsByName["Harbour"];
    EXPECT_NE(iMovedTo, iMadeOn);

    const auto pHarbour = Site::CSites::Instance().Connect(strAddress, iMovedTo);
    EXPECT_EQ(pHarbour->Info().iPort, iMovedTo);
    httplib::Client client("http://" + strAddress + ':' + std::to_string(iMovedTo));
    // No token is sent and the status is not looked at: any answer shows that the site listens on
    // the new port.
    EXPECT_TRUE(client.Get(m_strPath)) << "nothing answers on the new port";
    pHarbour->Stop();
}

} // namespace

TEST_F(ListenerTest, TheMapPageFindsAParkingPositionOnItsLayerByKindAndId)
{
    // Sends the valid token each time, so that a 404 speaks of the position and not of the login.
    const auto ask = [&](const std::string& strBody) {
        return Client().Post("/api/find-parking-position", {{"X-Subject-Token", m_strToken}}, strBody,
                             "application/json");
    };
    const auto answer = ask(R"({"positionId": "7", "kind": 3})");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 200);
    const Json::Value json = korm::ParseJson(answer->body);
    EXPECT_EQ(json["layer"]["name"].asString(), "Level 1");
    EXPECT_EQ(json["layer"]["image"].asString(), "/pictures/layer-LEVEL1.jpg");
    EXPECT_EQ(json["position"]["name"].asString(), "A-07");
    EXPECT_EQ(json["position"]["width"].asInt(), 72);

    // The entrance numbered 7 is no parking space 7.
    EXPECT_EQ(ask(R"({"positionId": "7", "kind": 1})")->status, 404);
}
