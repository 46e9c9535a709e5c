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
#include "services/dev/remote_config/curl_ftp_transport.h"
#include "services/dev/remote_config/ftp_listing.h"
#include "services/dev/remote_config/record_check.h"
#include "services/dev/remote_config/remote_config_screen.h"
#include "services/dev/remote_config/remote_config_tool.h"
#include "tests/dev/support/dev_fixture.h"

namespace fs = std::filesystem;
using dev::ConfigVersion;
using dev::ConfigVersionList;

namespace {

DateTime At(int y, int mo, int d, int h = 0, int mi = 0) {
    auto t = DateTime::FromCivil(y, mo, d, h, mi, 0, DateTime::Kind::Utc);
    return t ? *t : DateTime();
}

// The store, as the tool sees it: files by name, and whether it is set up at all.
class FakeStore : public dev::IConfigTransport {
public:
    bool reachable = true;
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
    bool Reachable() const override { return reachable; }
    dev::TransferResult Download(const std::string& name) override {
        asked.push_back(name);
        dev::TransferResult r;
        auto it = files.find(name);
        if (it == files.end()) {
            r.error = "no such file";
            return r;
        }
        r.ok = true;
        r.encrypted = true;
        r.body = it->second;
        return r;
    }
    std::map<std::string, DateTime> times;
    std::optional<DateTime> LastModified(const std::string& name) override {
        asked.push_back("time of " + name);
        auto it = times.find(name);
        if (it == times.end()) return std::nullopt;
        return it->second;
    }
};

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
    ASSERT_TRUE(tool.GetServerConfigs());
    auto pairs = tool.GetAvailableConfigs();
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_TRUE(dev::RowFor(pairs["CarSettings_2.xml"]).loadable());

    store.files["CarSettings_2.xml"] = Packed("CarSettings_2.xml");
    store.files["shopData.xml"] = Packed("CarSettings_2.xml");  // the wrong record under the name
    store.files["../x.xml"] = Packed("shopData.xml");
    EXPECT_TRUE(tool.UpdateFile("CarSettings_2.xml"));
    EXPECT_TRUE(fs::is_regular_file(folder / "CarSettings_2.xml"));
    EXPECT_TRUE(tool.localConfigs.Find("CarSettings_2.xml")->cached);

    engine::LogCapture log;
    EXPECT_FALSE(tool.UpdateFile("shopData.xml")) << "a file that doesn't read as its record is not used";
    EXPECT_FALSE(fs::exists(folder / "shopData.xml"));
    EXPECT_FALSE(tool.UpdateFile("../x.xml"));
    EXPECT_FALSE(tool.UpdateFile("Unknown.xml")) << "not in the packed list";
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
    EXPECT_FALSE(tool.Init());
    EXPECT_TRUE(tool.serverConfigs.allConfigs.empty());
    EXPECT_TRUE(tool.GetAvailableConfigs().empty());
    EXPECT_EQ(log.Count("Network is not reachable"), 1);
    EXPECT_FALSE(tool.UpdateFile("CarSettings_2.xml"));
    EXPECT_TRUE(store.asked.empty());

    store.reachable = true;
    store.files[dev::RemoteConfigTool::kStoreListFile] = "<html>not a list</html>";
    EXPECT_FALSE(tool.GetServerConfigs()) << "an unreadable list gives no rows";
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
    dev::CurlFtpTransport transport(none);
    engine::LogCapture log;
    EXPECT_FALSE(transport.Reachable());
    auto r = transport.Download("shopData.xml");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.find("s3cr3t"), std::string::npos);
    EXPECT_FALSE(transport.LastModified("shopData.xml"));
    for (const auto& l : log.Lines()) EXPECT_EQ(l.find("s3cr3t"), std::string::npos) << l;
}

namespace {

struct RemoteConfigScreenTest : DevFixture {
    fs::path folder, previous;
    FakeStore* store = nullptr;
    void SetUp() override {
        DevFixture::SetUp();
        folder = fs::temp_directory_path() / ("drovik_remote_screen_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        previous = Config::PersistentDataPath();
        Config::SetPersistentDataPath(folder);
        dev::InstallDevTools(*world);
        auto fake = std::make_unique<FakeStore>();
        store = fake.get();
        ConfigVersionList list;
        list.allConfigs = {{"CarSettings_1.xml", At(2099, 5, 1, 8, 0), false},
                           {"PlayerSettings.xml", At(2000, 1, 1), false}};
        fake->files[dev::RemoteConfigTool::kStoreListFile] = list.Write();
        fake->files["CarSettings_1.xml"] = Packed("CarSettings_1.xml");
        auto shared = std::make_shared<std::unique_ptr<FakeStore>>(std::move(fake));
        world->Service<dev::RemoteConfigLink>().makeTransport =
            [shared]() -> std::unique_ptr<dev::IConfigTransport> { return std::move(*shared); };
    }
    void TearDown() override {
        Config::SetPersistentDataPath(previous);
        fs::remove_all(folder);
        DevFixture::TearDown();
    }
};

}  // namespace

TEST_F(RemoteConfigScreenTest, ARowWithANewerCopyDownloadsItAndGreysOut) {
    ASSERT_TRUE(world->HasScene(dev::kRemoteConfigScene));
    world->LoadScene(dev::kRemoteConfigScene);
    Frames(5);
    auto* screen = world->FindObjectOfType<dev::RemoteConfigScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->busy());
    ASSERT_EQ(screen->rows().size(), 1u) << "the older store copy of PlayerSettings gets no row";
    const auto& row = screen->rows()[0];
    EXPECT_EQ(row.data.name, "CarSettings_1.xml");
    EXPECT_EQ(row.label->text(), "01.05 10:00");
    EXPECT_TRUE(row.button->interactable());
    row.button->Press();
    EXPECT_EQ(screen->rows()[0].cacheDate->text(), "01.05 10:00");
    EXPECT_FALSE(screen->rows()[0].button->interactable());
    EXPECT_EQ(screen->rows()[0].label->text(), "");
    EXPECT_TRUE(fs::is_regular_file(folder / "CarSettings_1.xml"));
    screen->SetUseCache(true);
    EXPECT_TRUE(ConfigSettings::Instance().useCache);
    screen->SetUseCache(false);
}

TEST_F(RemoteConfigTest, TheStoresTimeOfAFileIsComparedWithTheCopyHereOrThePackedOne) {
    dev::RemoteConfigTool tool(store, folder);
    tool.GetLocalConfigs();
    const DateTime packed = tool.localConfigs.Find("shopData.xml")->lastModified;
    store.times["shopData.xml"] = packed.AddSeconds(60);
    store.times["PlayerSettings.xml"] = packed.AddSeconds(-60);
    EXPECT_TRUE(tool.HasNewVersion("shopData.xml")) << "newer than the packed record";
    EXPECT_FALSE(tool.HasNewVersion("PlayerSettings.xml"));
    EXPECT_FALSE(tool.HasNewVersion("CarSettings_0.xml")) << "no time on the store";
    std::ofstream(folder / "shopData.xml") << Packed("shopData.xml");  // a copy written now
    EXPECT_FALSE(tool.HasNewVersion("shopData.xml")) << "the copy here is newer";
    store.asked.clear();
    EXPECT_FALSE(tool.HasNewVersion("../shopData.xml"));
    EXPECT_TRUE(store.asked.empty()) << "an unsafe name is not even asked for";
}
