#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/config/config.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/dev/dev_tools.h"
#include "services/dev/remote_config/ftp_config_transport.h"
#include "services/dev/remote_config/ftp_listing.h"
#include "services/dev/remote_config/record_check.h"
#include "services/dev/remote_config/remote_config_screen.h"
#include "services/dev/remote_config/remote_config_tool.h"
#include "services/net/fake_http_transport.h"
#include "services/net/net_client.h"
#include "tests/dev/support/dev_fixture.h"

namespace fs = std::filesystem;
using dev::ConfigVersion;
using dev::ConfigVersionList;

namespace {

DateTime At(int y, int mo, int d, int h = 0, int mi = 0) {
    auto t = DateTime::FromCivil(y, mo, d, h, mi, 0, DateTime::Kind::Utc);
    return t ? *t : DateTime();
}

// The store, as the tool sees it: files by name, and whether it is set up at all. It answers at
// once; the screen's tests go through the real FTP transport and the network client instead.
class FakeStore : public dev::IConfigTransport {
public:
    bool reachable = true;
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
    bool Reachable() const override { return reachable; }
    void Download(const std::string& name, Downloaded done) override {
        asked.push_back(name);
        dev::TransferResult r;
        auto it = files.find(name);
        if (it == files.end()) {
            r.error = "no such file";
        } else {
            r.ok = true;
            r.encrypted = true;
            r.body = it->second;
        }
        done(r);
    }
    std::map<std::string, DateTime> times;
    void LastModified(const std::string& name, Timed done) override {
        asked.push_back("time of " + name);
        auto it = times.find(name);
        done(it == times.end() ? std::nullopt : std::optional<DateTime>(it->second));
    }
};

// The tool's answer to one question (the fake store answers before the call returns).
bool Answer(const std::function<void(dev::RemoteConfigTool::Answer)>& ask) {
    std::optional<bool> answer;
    ask([&answer](bool ok) { answer = ok; });
    EXPECT_TRUE(answer.has_value()) << "no answer";
    return answer.value_or(false);
}
bool ServerList(dev::RemoteConfigTool& tool) {
    return Answer([&](auto done) { tool.GetServerConfigs(done); });
}
bool Update(dev::RemoteConfigTool& tool, const std::string& name) {
    return Answer([&](auto done) { tool.UpdateFile(name, done); });
}
bool Newer(dev::RemoteConfigTool& tool, const std::string& name) {
    return Answer([&](auto done) { tool.HasNewVersion(name, done); });
}

std::string Packed(const std::string& name) {
    auto text = engine::Resources::LoadText("Configs/" + name.substr(0, name.size() - 4));
    return text ? *text : std::string();
}

struct RemoteConfigTest : ::testing::Test {
    fs::path folder;
    FakeStore store;
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("drovik_remote_config_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    ConfigVersionList StoreList(const std::vector<std::pair<std::string, DateTime>>& entries) {
        ConfigVersionList list;
        for (auto& [n, t] : entries) list.allConfigs.push_back({n, t, false});
        store.files[dev::RemoteConfigTool::kStoreListFile] = list.Write();
        return list;
    }
};

}  // namespace

TEST(ConfigVersions, PairsAndRowsFollowTheDatesAndTheDownloadedCopies) {
    const DateTime jan = At(2026, 1, 10, 9, 30), feb = At(2026, 2, 3, 22, 15);
    struct Case {
        const char* what;
        DateTime local;
        bool cached;
        DateTime server;
        bool row;
        const char* cacheDate;
        const char* serverDate;
    } cases[] = {
        {"equal dates, no copy: no row", jan, false, jan, false, "", ""},
        {"newer on the store: a button with its date plus two hours", jan, false, feb, true, "",
         "04.02 00:15"},
        {"older on the store, no copy: no row", feb, false, jan, false, "", ""},
        {"a copy as new as the store's: its date, no button", feb, true, feb, true, "04.02 00:15", ""},
        {"a copy older than the store's: both dates", jan, true, feb, true, "10.01 11:30", "04.02 00:15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigVersionList local, server;
        local.allConfigs.push_back({"CarSettings_2.xml", c.local, c.cached});
        server.allConfigs.push_back({"CarSettings_2.xml", c.server, false});
        auto pairs = dev::AvailableConfigs(local, server);
        ASSERT_EQ(pairs.size(), c.row ? 1u : 0u);
        if (!c.row) continue;
        dev::ConfigRow row = dev::RowFor(pairs.begin()->second);
        EXPECT_EQ(row.cacheDate, c.cacheDate);
        EXPECT_EQ(row.serverDate, c.serverDate);
        EXPECT_EQ(row.loadable(), std::string(c.serverDate) != "");
    }
}

TEST(ConfigVersions, OnlyPlainNamesOfThePackedListAreOffered) {
    const DateTime old = At(2026, 1, 1), later = At(2026, 3, 1);
    ConfigVersionList local, server;
    local.allConfigs = {{"CarSettings_2.xml", old, false}, {"shopData.xml", old, false}};
    for (const char* name :
         {"../x.xml", "..\\x.xml", "/etc/x.xml", "sub/CarSettings_2.xml", "shopData.xml.bak",
          "Car Settings.xml", "Other.xml", "shopData.xml", "CarSettings_2.xml"})
        server.allConfigs.push_back({name, later, false});
    engine::LogCapture log;
    auto pairs = dev::AvailableConfigs(local, server);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_TRUE(pairs.count("shopData.xml"));
    EXPECT_TRUE(pairs.count("CarSettings_2.xml"));
    EXPECT_TRUE(log.Contains("'../x.xml'"));
    for (const char* bad : {"../x.xml", "", ".xml", "a.XML", "a.xml ", "a\0b.xml", "a.xml/..", "x.xml\n"})
        EXPECT_FALSE(dev::IsPlainConfigName(bad)) << bad;
    EXPECT_TRUE(dev::IsPlainConfigName("CarStartValue_4.xml"));
}

TEST(ConfigVersions, TheListRoundTripsAndThePackedListCoversEveryPackedRecord) {
    ConfigVersionList list;
    list.allConfigs = {{"A.xml", At(2025, 12, 31, 23, 59), true}, {"B_1.xml", At(2026, 6, 1), false}};
    auto back = ConfigVersionList::Read(list.Write());
    ASSERT_TRUE(back);
    ASSERT_EQ(back->allConfigs.size(), 2u);
    EXPECT_EQ(back->allConfigs[0].fileName, "A.xml");
    EXPECT_EQ(back->allConfigs[0].lastModified.Ticks(), list.allConfigs[0].lastModified.Ticks());
    EXPECT_FALSE(back->allConfigs[0].cached) << "the cached mark is not part of the list";
    EXPECT_FALSE(ConfigVersionList::Read("<Other/>"));

    auto packed = engine::Resources::LoadText(dev::RemoteConfigTool::kPackedListResource);
    ASSERT_TRUE(packed);
    auto packedList = ConfigVersionList::Read(*packed);
    ASSERT_TRUE(packedList);
    for (const std::string& name : engine::Resources::List("Configs"))
        EXPECT_NE(packedList->Find(name + ".xml"), nullptr)
            << name << " is missing from the packed list: run tools/debug_versions.py";
}

TEST_F(RemoteConfigTest, ANewerCopyIsDownloadedCheckedAndWrittenInTheDataFolder) {
    dev::RemoteConfigTool tool(store, folder);
    ASSERT_TRUE(tool.GetLocalConfigs());
    ASSERT_NE(tool.localConfigs.Find("CarSettings_2.xml"), nullptr);
    StoreList({{"CarSettings_2.xml", At(2099, 1, 1)},
               {"shopData.xml", At(2099, 1, 1)},
               {"../x.xml", At(2099, 1, 1)}});
    ASSERT_TRUE(ServerList(tool));
    auto pairs = tool.GetAvailableConfigs();
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_TRUE(dev::RowFor(pairs["CarSettings_2.xml"]).loadable());

    store.files["CarSettings_2.xml"] = Packed("CarSettings_2.xml");
    store.files["shopData.xml"] = Packed("CarSettings_2.xml");  // the wrong record under the name
    store.files["../x.xml"] = Packed("shopData.xml");
    EXPECT_TRUE(Update(tool, "CarSettings_2.xml"));
    EXPECT_TRUE(fs::is_regular_file(folder / "CarSettings_2.xml"));
    EXPECT_TRUE(tool.localConfigs.Find("CarSettings_2.xml")->cached);

    engine::LogCapture log;
    EXPECT_FALSE(Update(tool, "shopData.xml")) << "a file that doesn't read as its record is not used";
    EXPECT_FALSE(fs::exists(folder / "shopData.xml"));
    EXPECT_FALSE(Update(tool, "../x.xml"));
    EXPECT_FALSE(Update(tool, "Unknown.xml")) << "not in the packed list";
    EXPECT_FALSE(fs::exists(folder.parent_path() / "x.xml"));
    EXPECT_EQ(std::count(store.asked.begin(), store.asked.end(), "../x.xml"), 0) << "not even asked for";
    EXPECT_EQ(log.Count("shopData.xml"), 1);

    // The next start sees the copy, at its write time.
    dev::RemoteConfigTool next(store, folder);
    next.GetLocalConfigs();
    EXPECT_TRUE(next.localConfigs.Find("CarSettings_2.xml")->cached);
    EXPECT_FALSE(next.localConfigs.Find("shopData.xml")->cached);
    EXPECT_TRUE(next.HasLocalVersion("CarSettings_2.xml"));
    EXPECT_FALSE(next.HasLocalVersion("../CarSettings_2.xml"));
}

TEST_F(RemoteConfigTest, WithoutAStoreNothingIsAskedAndTheListIsEmpty) {
    store.reachable = false;
    StoreList({{"CarSettings_2.xml", At(2099, 1, 1)}});
    dev::RemoteConfigTool tool(store, folder);
    engine::LogCapture log;
    EXPECT_FALSE(Answer([&](auto done) { tool.Init(done); }));
    EXPECT_TRUE(tool.serverConfigs.allConfigs.empty());
    EXPECT_TRUE(tool.GetAvailableConfigs().empty());
    EXPECT_EQ(log.Count("Network is not reachable"), 1);
    EXPECT_FALSE(Update(tool, "CarSettings_2.xml"));
    EXPECT_TRUE(store.asked.empty());

    store.reachable = true;
    store.files[dev::RemoteConfigTool::kStoreListFile] = "<html>not a list</html>";
    EXPECT_FALSE(ServerList(tool)) << "an unreadable list gives no rows";
    EXPECT_TRUE(tool.serverConfigs.allConfigs.empty());
}

TEST_F(RemoteConfigTest, ClearingRemovesTheDownloadedCopiesOnly) {
    for (const char* name : {"A.xml", "B.xml", "prefs.db", "notes.txt"}) std::ofstream(folder / name) << "x";
    EXPECT_EQ(dev::RemoteConfigTool::ClearCache(folder), 2);
    EXPECT_FALSE(fs::exists(folder / "A.xml"));
    EXPECT_TRUE(fs::exists(folder / "prefs.db"));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
}

TEST(RecordCheck, ADownloadMustReadAsTheRecordItsNameStandsFor) {
    for (const char* name : {"CarSettings_0.xml", "CarStartValue_3.xml", "PlayerSettings.xml",
                             "PlayerStartValue.xml", "shopData.xml"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_TRUE(dev::ReadsAsRecord(name, Packed(name), &error)) << error;
        EXPECT_FALSE(dev::ReadsAsRecord(name, "<not xml", &error));
        EXPECT_FALSE(dev::ReadsAsRecord(name, "", &error));
    }
    EXPECT_FALSE(dev::ReadsAsRecord("CarSettings_0.xml", Packed("shopData.xml")));
    EXPECT_FALSE(dev::ReadsAsRecord("PlayerSettings.xml", Packed("CarStartValue_0.xml")));
}

TEST(FtpListing, LinesWithTimesAndYears) {
    const int year = 2026;
    struct Case {
        const char* line;
        bool directory;
        const char* name;
        int size;
        int y, mo, d, h, mi;
    } cases[] = {
        {"drwxr-xr-x   2 ftp ftp      4096 Mar  7 14:05 configs", true, "configs", 4096, year, 3, 7, 14, 5},
        {"drwxr-xr-x   2 ftp ftp      4096 Dec 24  2019 old", true, "old", 4096, 2019, 12, 24, 0, 0},
        {"-rw-r--r--   1 owner group  1234 jan 31 09:00 CarSettings_2.xml", false, "CarSettings_2.xml", 1234,
         year, 1, 31, 9, 0},
        {"-rw-r--r--   1 owner group    77 SEP  1  2024 name with spaces.xml", false, "name with spaces.xml",
         77, 2024, 9, 1, 0, 0},
        {"lrwxrwxrwx   1 root root        7 Feb 29  2024 latest -> v2", false, "latest -> v2", 7, 2024, 2, 29,
         0, 0},
        {"-rw-r--r-- 1 a b 99999999999 May 5 2020 huge", false, "huge", 0, 2020, 5, 5, 0, 0},
    };
    for (const char* bad :
         {"total 24", "-rw-r--r--   1 owner group  12 Mar  7 14:05",
          "xrw-r--r--   1 owner group  12 Mar  7 14:05 f", "-rw-r--r-- 1 a b 12 March 7 14:05 f", ""})
        EXPECT_FALSE(dev::FtpListDetail::Parse(bad)) << bad;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto d = dev::FtpListDetail::Parse(c.line);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->IsDirectory(), c.directory);
        EXPECT_EQ(d->Name, c.name);
        EXPECT_EQ(d->Size, c.size);
        auto date = d->Date(year);
        ASSERT_TRUE(date);
        EXPECT_EQ(date->Year(), c.y);
        EXPECT_EQ(date->Month(), c.mo);
        EXPECT_EQ(date->Day(), c.d);
        EXPECT_EQ(date->Hour(), c.h);
        EXPECT_EQ(date->Minute(), c.mi);
    }
    // Month names are English whatever the machine speaks; others make no date.
    auto german = dev::FtpListDetail::Parse("-rw-r--r-- 1 a b 1 Mai 5 2020 f");
    ASSERT_TRUE(german);
    EXPECT_FALSE(german->Date(year));
    EXPECT_EQ(dev::EnglishMonth("Aug"), 8);
    EXPECT_EQ(dev::EnglishMonth("August"), 0);
    auto line = dev::FtpListDetail::Parse("drwxr-xr-x 2 ftp ftp 4096 Mar 7 2021 configs");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Text(year), "d rwxr-xr-x 2 ftp ftp 4096 07.03.2021 configs");
}

TEST(FtpTransport, AddressesBecomeFtpFolderAddressesAndNoStoreMeansNoRequest) {
    struct Case {
        const char* address;
        const char* url;
    } cases[] = {
        {"ftp://files.example.org/configs/", "ftp://files.example.org/configs/shopData.xml"},
        {"http://files.example.org:2121/configs", "ftp://files.example.org/configs/shopData.xml"},
        {"ftp://someone:secret@files.example.org/a/b/", "ftp://files.example.org/a/b/shopData.xml"},
        {"files.example.org", "ftp://files.example.org/shopData.xml"},
        {"ftp://[2001:db8::1]:21/c/", "ftp://[2001:db8::1]/c/shopData.xml"},
        {"", ""},
        {"ftp:///nohost/", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(dev::FtpUrl(c.address, "shopData.xml"), c.url) << c.address;

    ConfigSettings none;
    none.username = "someone";
    none.password = "s3cr3t!!";
    FakeHttpTransport http;
    dev::FtpConfigTransport transport(
        none, [&http](HttpRequest r, IHttpTransport::Done d) { http.Send(std::move(r), std::move(d)); });
    engine::LogCapture log;
    EXPECT_FALSE(transport.Reachable());
    std::optional<dev::TransferResult> got;
    transport.Download("shopData.xml", [&got](const dev::TransferResult& r) { got = r; });
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok);
    EXPECT_EQ(got->error.find("s3cr3t"), std::string::npos);
    bool timed = false;
    std::optional<DateTime> time = DateTime();
    transport.LastModified("shopData.xml", [&](std::optional<DateTime> t) {
        timed = true;
        time = t;
    });
    EXPECT_TRUE(timed);
    EXPECT_FALSE(time);
    EXPECT_TRUE(http.sent.empty()) << "no store, no request";
    for (const auto& l : log.Lines()) EXPECT_EQ(l.find("s3cr3t"), std::string::npos) << l;
}

TEST(FtpTransport, StoreRequestsGoOutThroughTheNetworkTransportAndAnswerOnItsPoll) {
    ConfigSettings settings;
    settings.httpAddress = "ftp://files.example.org/configs";
    settings.username = "someone";
    settings.password = "s3cr3t!!";
    FakeHttpTransport http;
    dev::FtpConfigTransport transport(
        settings, [&http](HttpRequest r, IHttpTransport::Done d) { http.Send(std::move(r), std::move(d)); });
    const std::string folder = "ftp://files.example.org/configs/";
    HttpResponse list;
    list.body = "the list";
    list.encrypted = true;
    http.Answer(folder + "DebugVersions.txt", list);
    HttpResponse stamped;
    stamped.encrypted = true;
    stamped.fileTime = 1767225600;  // 2026-01-01 00:00 UTC
    http.Answer(folder + "shopData.xml", stamped);

    std::optional<dev::TransferResult> got;
    std::optional<std::optional<DateTime>> time;
    transport.Download("DebugVersions.txt", [&got](const dev::TransferResult& r) { got = r; });
    transport.LastModified("shopData.xml", [&time](std::optional<DateTime> t) { time = t; });
    EXPECT_FALSE(got) << "answers come from a later poll, not from inside the call";
    EXPECT_FALSE(time);
    ASSERT_EQ(http.sent.size(), 2u);
    struct Sent {
        const char* url;
        bool timeOnly;
    } sent[] = {{"DebugVersions.txt", false}, {"shopData.xml", true}};
    for (size_t i = 0; i < 2; ++i) {
        const HttpRequest& r = http.sent[i];
        SCOPED_TRACE(r.url);
        EXPECT_EQ(r.url, folder + sent[i].url);
        ASSERT_TRUE(r.ftp);
        EXPECT_EQ(r.ftp->username, "someone");
        EXPECT_EQ(r.ftp->password, "s3cr3t!!");
        EXPECT_EQ(r.ftp->timeOnly, sent[i].timeOnly);
        EXPECT_EQ(r.maxResponseBytes, dev::IConfigTransport::kMaxDownloadBytes);
        EXPECT_GT(r.timeoutSeconds, 0);
    }
    http.Poll();
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->ok);
    EXPECT_TRUE(got->encrypted);
    EXPECT_EQ(got->body, "the list");
    ASSERT_TRUE(time);
    ASSERT_TRUE(*time);
    EXPECT_EQ((*time)->Ticks(), At(2026, 1, 1).Ticks());

    // A refused sign-in fails with the store's words; a file that came in the clear is used and
    // said in the log.
    http.Answer(folder + "CarSettings_1.xml", HttpResponse::Failure("Login denied"));
    HttpResponse clear;
    clear.body = "x";
    http.Answer(folder + "CarSettings_2.xml", clear);
    engine::LogCapture log;
    std::vector<dev::TransferResult> results;
    for (const char* name : {"CarSettings_1.xml", "CarSettings_2.xml"})
        transport.Download(name, [&results](const dev::TransferResult& r) { results.push_back(r); });
    http.Poll();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_EQ(results[0].error, "Login denied");
    EXPECT_TRUE(results[1].ok);
    EXPECT_FALSE(results[1].encrypted);
    EXPECT_EQ(log.Count("in the clear"), 1);
    for (const auto& l : log.Lines()) EXPECT_EQ(l.find("s3cr3t"), std::string::npos) << l;
}

namespace {

struct RemoteConfigScreenTest : DevFixture {
    fs::path folder, previous;
    FakeHttpTransport* http = nullptr;
    const std::string store = "ftp://files.example.org/configs/";
    void SetUp() override {
        DevFixture::SetUp();
        folder = fs::temp_directory_path() / ("drovik_remote_screen_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        previous = Config::PersistentDataPath();
        Config::SetPersistentDataPath(folder);
        dev::InstallDevTools(*world);
        // The screen's real transport, through the World's network client to a fake network.
        auto fake = std::make_unique<FakeHttpTransport>();
        http = fake.get();
        NetClient::Current().SetTransport(std::move(fake));
        ConfigVersionList list;
        list.allConfigs = {{"CarSettings_1.xml", At(2099, 5, 1, 8, 0), false},
                           {"PlayerSettings.xml", At(2000, 1, 1), false}};
        http->AnswerBody(store + dev::RemoteConfigTool::kStoreListFile, list.Write());
        http->AnswerBody(store + "CarSettings_1.xml", Packed("CarSettings_1.xml"));
        ConfigSettings settings;
        settings.httpAddress = store;
        world->Service<dev::RemoteConfigLink>().makeTransport =
            [settings]() -> std::unique_ptr<dev::IConfigTransport> {
            return std::make_unique<dev::FtpConfigTransport>(settings);
        };
    }
    void TearDown() override {
        Config::SetPersistentDataPath(previous);
        fs::remove_all(folder);
        DevFixture::TearDown();
    }
};

}  // namespace

TEST_F(RemoteConfigScreenTest, TheStoreIsAskedWithoutHoldingTheFrameAndARowDownloadsItsNewerCopy) {
    ASSERT_TRUE(world->HasScene(dev::kRemoteConfigScene));
    world->LoadScene(dev::kRemoteConfigScene);
    for (int i = 0; i < 10 && http->sent.empty(); ++i) Frame();
    auto* screen = world->FindObjectOfType<dev::RemoteConfigScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(http->sent.size(), 1u);
    // The list is on its way: frames go on under the busy cover until it comes in.
    EXPECT_TRUE(screen->busy());
    EXPECT_TRUE(screen->rows().empty());
    Frames(3);
    EXPECT_FALSE(screen->busy());
    ASSERT_EQ(screen->rows().size(), 1u) << "the older store copy of PlayerSettings gets no row";
    const auto& row = screen->rows()[0];
    EXPECT_EQ(row.data.name, "CarSettings_1.xml");
    EXPECT_EQ(row.label->text(), "01.05 10:00");
    EXPECT_TRUE(row.button->interactable());

    row.button->Press();
    EXPECT_TRUE(screen->busy());
    EXPECT_FALSE(fs::exists(folder / "CarSettings_1.xml")) << "written when the answer comes";
    Frames(2);
    EXPECT_FALSE(screen->busy());
    EXPECT_EQ(screen->rows()[0].cacheDate->text(), "01.05 10:00");
    EXPECT_FALSE(screen->rows()[0].button->interactable());
    EXPECT_EQ(screen->rows()[0].label->text(), "");
    EXPECT_TRUE(fs::is_regular_file(folder / "CarSettings_1.xml"));
    EXPECT_EQ(http->sent.back().url, store + "CarSettings_1.xml");
    screen->SetUseCache(true);
    EXPECT_TRUE(ConfigSettings::Instance().useCache);
    screen->SetUseCache(false);
}

TEST_F(RemoteConfigScreenTest, AnAnswerAfterTheScreenIsGoneIsDropped) {
    world->LoadScene(dev::kRemoteConfigScene);
    for (int i = 0; i < 10 && http->sent.empty(); ++i) Frame();
    ASSERT_EQ(http->sent.size(), 1u);
    world->LoadScene("Blank");  // before the list comes in
    Frames(3);
    EXPECT_EQ(world->FindObjectOfType<dev::RemoteConfigScreen>(), nullptr);
}

TEST_F(RemoteConfigTest, TheStoresTimeOfAFileIsComparedWithTheCopyHereOrThePackedOne) {
    dev::RemoteConfigTool tool(store, folder);
    tool.GetLocalConfigs();
    const DateTime packed = tool.localConfigs.Find("shopData.xml")->lastModified;
    store.times["shopData.xml"] = packed.AddSeconds(60);
    store.times["PlayerSettings.xml"] = packed.AddSeconds(-60);
    EXPECT_TRUE(Newer(tool, "shopData.xml")) << "newer than the packed record";
    EXPECT_FALSE(Newer(tool, "PlayerSettings.xml"));
    EXPECT_FALSE(Newer(tool, "CarSettings_0.xml")) << "no time on the store";
    std::ofstream(folder / "shopData.xml") << Packed("shopData.xml");  // a copy written now
    EXPECT_FALSE(Newer(tool, "shopData.xml")) << "the copy here is newer";
    store.asked.clear();
    EXPECT_FALSE(Newer(tool, "../shopData.xml"));
    EXPECT_TRUE(store.asked.empty()) << "an unsafe name is not even asked for";
}
