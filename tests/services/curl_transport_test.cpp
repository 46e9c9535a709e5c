/*
 * Runs the curl-based HTTP transport on local files and on addresses it must refuse, so no network
 * connection is needed. Each test hands requests to Send, which returns before any answer, and
 * then calls Poll in a bounded loop the way a frame loop would; callbacks store the answers in
 * locals that the test inspects. The CurlPollerTest fixture supplies a temporary directory and
 * request builders, while FileCurlTransport widens the allowed protocols so that those files can
 * be fetched. CappedBody, the size-limited body buffer, is checked by itself at the end.
 */
#include "services/net/curl_transport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

using namespace std::string_literals;

namespace {

// The real transport with local files allowed for requests that aren't https-only, so the poller
// is driven through the library with no connection opened.
class FileCurlTransport : public CurlTransport {
protected:
    std::string Protocols(const HttpRequest& request) const override {
        // Requests that keep the https-only rule still go through the base class, so refusals seen
        // with this transport come from the real protocol list.
        return request.httpsOnly ? CurlTransport::Protocols(request) : "file";
    }
};

class CurlPollerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time from sharing, and then
        // deleting, each other's directory.
        dir_ = std::filesystem::temp_directory_path() / ("drovik_curl_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing, so
        // cleanup can't fail a test.
        std::filesystem::remove_all(dir_, ec);
    }
    std::string File(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the URL is returned. Binary mode keeps the byte count exact, which the cap cases
        // depend on.
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return Url(name);
    }
    std::string Url(const std::string& name) const { return "file://" + (dir_ / name).string(); }
    static HttpRequest Local(const std::string& url, size_t cap = 1024) {
        HttpRequest r = HttpRequest::Get(url);
        // Without this, FileCurlTransport falls back to the base protocols and the file address is
        // refused.
        r.httpsOnly = false;
        r.maxResponseBytes = cap;
        return r;
    }
    // Polls as the frames would until the answer is in (a local file takes a frame or two).
    static void PollUntil(IHttpTransport& transport, const std::optional<HttpResponse>& answer) {
        // The answer is held by reference, so the loop sees the callback fill it in. After 1000
        // polls it gives up silently; callers must assert that the answer arrived.
        for (int frame = 0; frame < 1000 && !answer; ++frame) transport.Poll();
    }

    std::filesystem::path dir_;
};

TEST_F(CurlPollerTest, AnAnswerComesFromAPollNeverFromSend) {
    FileCurlTransport transport;
    const std::string url = File("hello.txt", "hello");
    std::optional<HttpResponse> answer;
    int calls = 0;
    transport.Send(Local(url), [&](const HttpResponse& r) {
        answer = r;
        ++calls;
    });
    EXPECT_FALSE(answer) << "Send returns before anything is handed back";
    EXPECT_EQ(transport.Pending(), 1);
    PollUntil(transport, answer);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok()) << answer->error;
    EXPECT_EQ(answer->body, "hello");
    EXPECT_EQ(transport.Pending(), 0);
    // Further polls after completion would expose a finished request that is still queued, as
    // calls would rise above 1.
    for (int i = 0; i < 5; ++i) transport.Poll();
    EXPECT_EQ(calls, 1) << "each callback runs once";
}

TEST_F(CurlPollerTest, AnswersPastTheCapOrMissingFailWithNoBody) {
    const std::string atCap(64, 'a');
    struct Case {
        std::string name;
        std::string url;
        size_t cap;
        bool ok;
        std::string errorPart;
    };
    // With a cap of 64, a body of 64 bytes passes, while 65 and 100000 bytes both fail: the limit
    // is inclusive, however far it is passed.
    const Case cases[] = {
        {"exactly the cap", File("at_cap.bin", atCap), 64, true, ""},
        {"one byte past the cap", File("past_cap.bin", atCap + "b"), 64, false, "larger than 64 bytes"},
        {"far past the cap", File("big.bin", std::string(100000, 'x')), 64, false, "larger than 64 bytes"},
        {"missing file", Url("missing.txt"), 64, false, ""},
    };
    FileCurlTransport transport;
    // One slot per request, filled by index, so the checks don't depend on the order in which the
    // transfers finish.
    std::vector<std::optional<HttpResponse>> answers(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        transport.Send(Local(cases[i].url, cases[i].cap),
                       [&answers, i](const HttpResponse& r) { answers[i] = r; });
    EXPECT_EQ(transport.Pending(), static_cast<int>(std::size(cases)));
    for (int frame = 0; frame < 1000 && transport.Pending() > 0; ++frame) transport.Poll();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_TRUE(answers[i]);
        EXPECT_EQ(answers[i]->ok(), cases[i].ok) << answers[i]->error;
        if (cases[i].ok) {
            EXPECT_EQ(answers[i]->body, atCap);
        } else {
            EXPECT_TRUE(answers[i]->body.empty());
            // Only a fragment is compared, so the rest of the message may change freely.
            EXPECT_NE(answers[i]->error.find(cases[i].errorPart), std::string::npos) << answers[i]->error;
        }
    }
}

TEST_F(CurlPollerTest, AddressesOutsideTheAllowedProtocolsAreRefusedOnAPoll) {
    const std::string local = File("secret.txt", "local text");
    struct Case {
        const char* name;
        HttpRequest request;
        std::string error;  // empty: any refusal
    };
    HttpRequest plain = HttpRequest::Get("http://example.invalid/x");
    HttpRequest fileAsHttps = HttpRequest::Get(local);
    // A file store's request goes to an ftp: address only, and only over FTP: a local file named
    // as one is not read.
    HttpRequest storeAsHttps = HttpRequest::Get("https://example.invalid/x");
    storeAsHttps.ftp = FtpAccess{"someone", "secret", false};
    // Local turns the https-only rule off, yet the expected error is about ftp: once ftp access is
    // set on a request, that check decides, whatever httpsOnly says.
    HttpRequest storeAsFile = Local(local);
    storeAsFile.ftp = FtpAccess{"someone", "secret", true};
    // The real transport allows only web protocols even without the https-only rule.
    const Case cases[] = {
        {"plain http, https only", plain, "not an https address"},
        {"a file, https only", fileAsHttps, "not an https address"},
        {"a file, web protocols", Local(local), ""},
        {"a store request to an https address", storeAsHttps, "not an ftp address"},
        {"a store request to a file", storeAsFile, "not an ftp address"},
    };
    // A single transport serves all the cases in turn, which also shows that a refusal leaves it
    // usable for the next request.
    CurlTransport transport;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<HttpResponse> answer;
        transport.Send(c.request, [&](const HttpResponse& r) { answer = r; });
        // Even an address that can be rejected at once is not answered inside Send, so callers can
        // rely on one path for success and failure.
        EXPECT_FALSE(answer);
        PollUntil(transport, answer);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->ok());
        EXPECT_TRUE(answer->body.empty());
        if (!c.error.empty()) { EXPECT_EQ(answer->error, c.error); }
    }
}

TEST_F(CurlPollerTest, RequestsStillRunningWhenTheTransportGoesAreDroppedUnanswered) {
    int calls = 0;
    {
        // The inner scope destroys the transport with two requests pending and no poll made, one a
        // valid file and one a refused address; neither callback may run.
        FileCurlTransport transport;
        transport.Send(Local(File("a.txt", "a")), [&](const HttpResponse&) { ++calls; });
        transport.Send(HttpRequest::Get("http://example.invalid/"), [&](const HttpResponse&) { ++calls; });
        EXPECT_EQ(transport.Pending(), 2);
    }
    EXPECT_EQ(calls, 0);

    // A callback that makes its transport go away: the answers after it in that poll are dropped.
    auto transport = std::make_unique<FileCurlTransport>();
    int after = 0;
    // The callback destroys the transport while its own Poll is still on the stack, so Poll must
    // not touch the object's members after a callback that did this. The request is sent first
    // because it has to be answered before the second one for the drop to be seen.
    transport->Send(HttpRequest::Get("http://example.invalid/1"),
                    [&](const HttpResponse&) { transport.reset(); });
    transport->Send(HttpRequest::Get("http://example.invalid/2"), [&](const HttpResponse&) { ++after; });
    transport->Poll();
    EXPECT_EQ(transport, nullptr);
    EXPECT_EQ(after, 0);
}

TEST_F(CurlPollerTest, ACallbackMaySendAgainAndIsAnsweredOnALaterPoll) {
    FileCurlTransport transport;
    const std::string second = File("second.txt", "two");
    std::vector<std::string> got;
    transport.Send(HttpRequest::Get("http://example.invalid/"), [&](const HttpResponse& r) {
        got.push_back(r.error);
        // Send is called here from inside Poll, so the transport's list of requests changes while
        // answers are being handed out. The inner callback uses only locals of the test, which
        // outlive the outer callback.
        transport.Send(Local(second), [&](const HttpResponse& r2) { got.push_back(r2.body); });
    });
    transport.Poll();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], "not an https address");
    // The refused request is already off the count and the new one is on it, still unanswered by
    // the poll that queued it.
    EXPECT_EQ(transport.Pending(), 1);
    for (int frame = 0; frame < 1000 && transport.Pending() > 0; ++frame) transport.Poll();
    EXPECT_EQ(got, (std::vector<std::string>{"not an https address", "two"}));
}

TEST(CappedBodyTest, AnAnswerPastItsCapIsRefusedNotCut) {
    CappedBody body(10);
    EXPECT_TRUE(body.Append("12345", 5));
    EXPECT_TRUE(body.Append("67890", 5));
    EXPECT_FALSE(body.overflowed());
    // The first two pieces fill the cap exactly, 5 + 5 = 10, and the eleventh byte is refused.
    // Overflow is sticky: even a zero-length piece fails afterwards, and the text keeps the ten
    // bytes accepted before.
    EXPECT_FALSE(body.Append("1", 1));
    EXPECT_TRUE(body.overflowed());
    EXPECT_FALSE(body.Append("", 0)) << "stays refused";
    EXPECT_EQ(body.text(), "1234567890");
}

}  // namespace
