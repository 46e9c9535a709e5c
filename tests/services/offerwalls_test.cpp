/*
 * Drives the offer wall code through a fake transport and checks the hash, the posted form, the
 * reading of answers and the cases in which nothing is sent. The fixture writes a settings file
 * with two hosts and a secret, then each test calls the service and looks at what the transport
 * recorded. A request shows up in the sent list at once, but its answer or failure is handled in
 * the next world step. That is why the tests queue an answer first, call, check the request, step,
 * and then check the records or the log.
 */
#include "services/offerwall/offerwalls.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "services/offerwall/md5_sum.h"
#include "tests/services/support/net_test_support.h"

using namespace engine;

namespace {

const char* kSecret = "k3y-0f-ten";

// The order of the members matters: the net fixture's constructor puts its transport into the
// current World's network client, so the World has to exist first. It is also destroyed after the
// fixture.
struct OfferwallsTest : ::testing::Test {
    World world;
    NetFixture net;
    void SetUp() override {
        net.Settings(std::string("offerwall_host = walls.example.org\nconfig_host = cfg.example.org\n") +
                     "offerwall_secret = " + kSecret + "\n");
    }
    const std::string getAll = "https://walls.example.org/Offerwalls/getAll.php";
    const std::string post = "https://walls.example.org/Offerwalls/post.php";
};

}  // namespace

TEST(OfferwallHash, IsLowerCaseHexMd5WithLeadingZerosKept) {
    struct Case {
        const char* text;
        const char* md5;
    };
    // "a" has a digest that starts with 0, which a conversion without padding would drop. The last
    // text is 80 characters, longer than MD5's 64-byte block, so it takes more than one round of
    // the block step.
    const Case rfc1321[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : rfc1321) EXPECT_EQ(Md5Hex(c.text), c.md5) << c.text;

    // The hashed text is the id in decimal with the secret directly behind it, with no separator.
    // A negative id keeps its minus sign.
    const std::string hash = Offerwalls::Md5Sum(5, kSecret);
    EXPECT_EQ(hash, Md5Hex(std::string("5") + kSecret));
    ASSERT_EQ(hash.size(), 32u);
    for (char ch : hash) EXPECT_TRUE((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')) << hash;
    EXPECT_NE(Offerwalls::Md5Sum(4, kSecret), hash);
    EXPECT_EQ(Offerwalls::Md5Sum(-3, ""), Md5Hex("-3"));
}

TEST_F(OfferwallsTest, AScoreIsPostedAsTheServiceForm) {
    // With no answer queued for the address, the transport still records the request and then
    // reports a failure.
    Offerwalls::instance().test();
    ASSERT_EQ(net.transport->sent.size(), 1u);
    const HttpRequest& r = net.transport->sent[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.url, post);
    EXPECT_EQ(r.body, "id=5&condition=condition1&value=2&bundle=com.quillop.Drovik2&hash=" +
                          Offerwalls::Md5Sum(5, kSecret));
    EXPECT_EQ(r.body.find(kSecret), std::string::npos) << "the secret itself never leaves";

    LogCapture log;
    world.Step(1.0 / 60);  // the queued failure comes back and is logged
    EXPECT_TRUE(log.Contains("Offer walls: no answer queued"));
}

TEST_F(OfferwallsTest, AQueryAnswerGivesOneEntryPerRecordAndRepeatsAreTolerated) {
    Offerwalls& walls = Offerwalls::instance();
    // The first record holds a 7 as a number, which is kept as the text "7". The second names
    // condition1 twice, and the later value "9" replaces "1".
    net.transport->AnswerBody(getAll, R"([{"table":"daily","condition1":"3","condition2":7},)"
                                      R"( {"table":"weekly","condition1":"1","condition1":"9"}])");
    walls.GetScore(4);
    ASSERT_EQ(net.transport->sent.size(), 1u);
    EXPECT_EQ(net.transport->sent[0].body, "id=4&hash=" + Offerwalls::Md5Sum(4, kSecret));
    LogCapture log;
    world.Step(1.0 / 60);
    ASSERT_EQ(walls.offerwalls.size(), 2u);
    EXPECT_EQ(walls.offerwalls[0].Table, "daily");
    EXPECT_EQ(walls.offerwalls[0].conditions,
              (std::map<std::string, std::string>{{"condition1", "3"}, {"condition2", "7"}}));
    EXPECT_EQ(walls.offerwalls[1].Table, "weekly");
    EXPECT_EQ(walls.offerwalls[1].conditions, (std::map<std::string, std::string>{{"condition1", "9"}}));
    EXPECT_TRUE(log.Contains("www  GET done =====>>True"));

    // A second query adds to the records; nested condition objects and wrapping objects are read too.
    net.transport->AnswerBody(getAll, R"({"records":[{"table":"t3","conditions":{"condition5":"2"}}]})");
    // Records are appended, not replaced: the two from the first answer stay and this one makes
    // three.
    walls.GetScore(4);
    world.Step(1.0 / 60);
    ASSERT_EQ(walls.offerwalls.size(), 3u);
    EXPECT_EQ(walls.offerwalls[2].Table, "t3");
    EXPECT_EQ(walls.offerwalls[2].conditions.at("condition5"), "2");
}

TEST_F(OfferwallsTest, AFailedOrUnreadableQueryChangesNothing) {
    Offerwalls& walls = Offerwalls::instance();
    // An entry put in by hand shows that a failed query neither adds records nor clears the ones
    // already there.
    walls.offerwalls.push_back({"kept", {}});
    {
        LogCapture log;
        walls.GetScore(4);  // no answer queued: the request fails
        world.Step(1.0 / 60);
        EXPECT_EQ(walls.offerwalls.size(), 1u);
        // A failed query is silent, unlike a failed post, which is logged. The message that takes
        // the first line is evaluated just when the check fails, so it is not reached with an
        // empty list.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    }
    net.transport->AnswerBody(getAll, "table: x, condition1: 3");
    LogCapture log;
    walls.GetScore(4);
    world.Step(1.0 / 60);
    EXPECT_EQ(walls.offerwalls.size(), 1u);
    EXPECT_EQ(log.Count("not JSON"), 1);
}

TEST_F(OfferwallsTest, WithoutTheSharedSecretOrTheHostNoScoreRequestIsSent) {
    // Settings overwrites the whole file, so the secret from SetUp is gone and the host alone
    // remains.
    net.Settings("offerwall_host = walls.example.org\n");
    LogCapture log;
    Offerwalls::instance().PostScore(5, 2);
    Offerwalls::instance().GetScore(5);
    EXPECT_TRUE(net.transport->sent.empty());
    // Two calls were refused, a post and a query, yet the reason is logged a single time.
    EXPECT_EQ(log.Count("no shared secret"), 1);

    // Now the other half is missing: the secret is set and the host is not.
    net.Settings(std::string("offerwall_secret = ") + kSecret + "\n");
    Offerwalls::instance().GetScore(5);
    EXPECT_TRUE(net.transport->sent.empty());
    EXPECT_EQ(log.Count("no host is set for 'offerwall_host'"), 1);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
}

TEST_F(OfferwallsTest, TheSettingsDocumentIsFetchedWhenThePanelIsEnabled) {
    net.transport->AnswerBody("https://cfg.example.org/admin/project/getconfig/11/214/settings.json",
                              R"({"walls":[1,2],"on":true})");
    GameObject& panel = world.CreateObject("Offerwalls panel");
    panel.AddComponent<UIOfferwalls>();
    world.Step(1.0 / 60);
    ASSERT_EQ(net.transport->sent.size(), 1u);
    EXPECT_EQ(net.transport->sent[0].method, "GET");

    LogCapture log;
    // An array and broken text are both refused with the same message, hence the count of 2 below,
    // while an empty object is accepted.
    EXPECT_FALSE(LoadConfigOfferwalls::ReadSettings("[1,2]"));
    EXPECT_FALSE(LoadConfigOfferwalls::ReadSettings("{broken"));
    EXPECT_TRUE(LoadConfigOfferwalls::ReadSettings("{}"));
    EXPECT_EQ(log.Count("not a JSON object"), 2);

    LoadConfigOfferwalls::instance().LoadInfo();  // no answer queued this time
    world.Step(1.0 / 60);
    EXPECT_TRUE(log.Contains("load config offerwalls error ====> no answer queued"));
}
