/*
 * Checks the path of a network request from its parts to its answer: form encoding, host settings,
 * the base URL built from them, and delivery of answers by NetClient during a world step.
 * NetFixture supplies settings text and a transport with prepared answers; a test without it gets
 * the transport that sends nothing. The link checks at the end are separate and decide which
 * addresses may be opened outside the program, by scheme and by exact host.
 */
#include "services/net/net_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "services/net/http_request.h"
#include "services/net/link_check.h"
#include "services/net/null_http_transport.h"
#include "tests/services/support/net_test_support.h"

using namespace engine;

TEST(NetRequests, FormFieldsAreUrlEncoded) {
    EXPECT_EQ(FormEncode({{"id", "5"}, {"condition", "condition1"}}), "id=5&condition=condition1");
    // Spaces become +, reserved characters become percent codes, and ü is encoded per UTF-8 byte,
    // giving %C3%BC. Without this, the & and = inside a value would split it into extra fields.
    EXPECT_EQ(FormEncode({{"a b", "x&y=z"}, {"u", "ü/~"}}), "a+b=x%26y%3Dz&u=%C3%BC%2F~");
    EXPECT_EQ(FormEncode({}), "");
    HttpRequest post = HttpRequest::PostForm("https://h/p", {{"k", "v 1"}});
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.body, "k=v+1");
    ASSERT_EQ(post.headers.size(), 1u);
    EXPECT_EQ(post.headers[0].second, "application/x-www-form-urlencoded");
    EXPECT_GT(post.timeoutSeconds, 0);
    EXPECT_GT(post.maxResponseBytes, 0u);
    // Requests are https-only unless a caller turns it off, and they start with a non-zero time
    // limit and size cap.
    EXPECT_TRUE(post.httpsOnly);
}

TEST(NetRequests, AHostSettingMustBeAPlainHostName) {
    struct Case {
        const char* value;
        const char* host;  // nullptr: refused
    };
    // An https scheme in any letter case and one trailing slash are stripped, and a numeric port
    // is kept. Anything more, such as another scheme, a path, a user name or a malformed port,
    // refuses the whole value rather than being trimmed off.
    const Case cases[] = {
        {"config.example.org", "config.example.org"},
        {"https://config.example.org/", "config.example.org"},
        {"HTTPS://cfg.example.org", "cfg.example.org"},
        {"cfg.example.org:8443", "cfg.example.org:8443"},
        {"http://cfg.example.org", nullptr},
        {"ftp://cfg.example.org", nullptr},
        {"cfg.example.org/admin", nullptr},
        {"user@cfg.example.org", nullptr},
        {"cfg.example.org:80x", nullptr},
        {"cfg.example.org:", nullptr},
        {"a:1:2", nullptr},
        {"-cfg.example.org", nullptr},
        {"cfg example", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto host = PlainHost(c.value);
        if (c.host) {
            // The assertion stops the test before an empty optional is dereferenced.
            ASSERT_TRUE(host);
            EXPECT_EQ(*host, c.host);
        } else {
            EXPECT_FALSE(host);
        }
    }
}

TEST(NetClientTest, WithNoHostSetNothingIsSentAndTheLogSaysSoOnce) {
    World world;
    NetFixture net;
    LogCapture log;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(NetClient::Current().BaseUrl(NetClient::kConfigHostSetting, NetClient::kConfigHostEnv));
    // Three lookups leave one line, so code that asks for the host repeatedly doesn't fill the
    // log.
    EXPECT_EQ(log.Count("no host is set for 'config_host'"), 1);

    net.Settings("config_host = http://plain.example.org\n");
    EXPECT_FALSE(NetClient::Current().BaseUrl(NetClient::kConfigHostSetting, NetClient::kConfigHostEnv));

    net.Settings("offerwall_host = walls.example.org\n");
    log.Clear();
    // The setting holds a bare host; the scheme and the closing slash are added here, so callers
    // append a path without a leading slash.
    EXPECT_EQ(NetClient::Current().BaseUrl(NetClient::kOfferwallHostSetting, NetClient::kOfferwallHostEnv),
              "https://walls.example.org/");
    EXPECT_TRUE(log.Lines().empty());
    // The settings still name walls.example.org, so this shows that the environment variable takes
    // precedence.
    setenv(NetClient::kOfferwallHostEnv, "env.example.org", 1);
    EXPECT_EQ(NetClient::Current().BaseUrl(NetClient::kOfferwallHostSetting, NetClient::kOfferwallHostEnv),
              "https://env.example.org/");
    // The environment belongs to the whole process, so a value left set would override the
    // settings in tests that run later.
    unsetenv(NetClient::kOfferwallHostEnv);
}

TEST(NetClientTest, AnswersComeBackAtTheStartOfAFrameNotInsideSend) {
    World world;
    NetFixture net;
    net.transport->AnswerBody("https://h.example.org/a", "hello");
    std::string got;
    NetClient::Current().Send(HttpRequest::Get("https://h.example.org/a"),
                              [&](const HttpResponse& r) { got = r.ok() ? r.body : r.error; });
    EXPECT_EQ(got, "");
    EXPECT_EQ(NetClient::Current().Pending(), 1);
    // The step is what delivers the answer; without it the request stays pending and got stays
    // empty.
    world.Step(1.0 / 60);
    EXPECT_EQ(got, "hello");
    EXPECT_EQ(NetClient::Current().Pending(), 0);
}

TEST(NetClientTest, ARunWithoutAWindowSendsNothingOut) {
    World world;
    LogCapture log;
    std::vector<std::string> errors;
    for (int i = 0; i < 2; ++i)
        NetClient::Current().Send(HttpRequest::Get("https://h.example.org/a"),
                                  [&](const HttpResponse& r) { errors.push_back(r.error); });
    world.Step(1.0 / 60);
    // Both callers still get an answer, with the reason as its error, so code waiting for a reply
    // doesn't hang in a run without a window.
    EXPECT_EQ(errors, (std::vector<std::string>(2, NullHttpTransport::kReason)));
    EXPECT_TRUE(log.Contains("no request goes out"));
}

TEST(LinkCheck, OnlyHttpsLinksToAnAllowedHostOpen) {
    // Entries are trimmed and lowercased, and the empty ones between commas are dropped, so an
    // empty host never becomes an allowed one.
    const std::vector<std::string> hosts = HostList(" play.example.com, Apps.Example.org ,,");
    ASSERT_EQ(hosts, (std::vector<std::string>{"play.example.com", "apps.example.org"}));
    struct Case {
        const char* url;
        bool allowed;
    };
    // The host must match a whole list entry. Text that merely starts with an allowed name, puts
    // it before an @, or carries it in the query belongs to a different host and is refused;
    // letter case and an explicit port 443 make no difference.
    const Case cases[] = {
        {"https://play.example.com/store/apps/details?id=com.x", true},
        {"HTTPS://PLAY.EXAMPLE.COM/x", true},
        {"https://apps.example.org:443/app/id1", true},
        {"https://apps.example.org", true},
        {"http://play.example.com/x", false},
        {"https://evil.example.net/x", false},
        {"https://play.example.com.evil.net/x", false},
        {"https://play.example.com@evil.net/x", false},
        {"https://evil.net/?u=https://play.example.com", false},
        {"https://play.example.com/a b", false},
        {"https://play.example.com\\@evil.net", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https:///x", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsAllowedLink(c.url, hosts), c.allowed);
    }
    // An empty list allows nothing; it doesn't mean that there is no restriction.
    EXPECT_FALSE(IsAllowedLink("https://play.example.com/x", {}));
}

TEST(LinkCheck, ARefusedLinkIsLoggedAndNotOpened) {
    LogCapture log;
    EXPECT_FALSE(OpenAllowedLink("http://play.example.com/x", {"play.example.com"}));
    EXPECT_TRUE(log.Contains("was not opened"));
    // Allowed, but there is no window in a test: logged, not opened.
    EXPECT_FALSE(OpenAllowedLink("https://play.example.com/x", {"play.example.com"}));
    EXPECT_TRUE(log.Contains("without a window"));
}
