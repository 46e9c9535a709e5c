#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/component.h"

// The offer-wall client: posts a score for an offer wall and queries the recorded ones from the
// studio's offer-wall service. Every request carries a hash of the offer wall's id and the word
// shared with the service (a setting, never built in). No screen of the game shows offers and
// nothing in the game calls the score requests.
class Offerwalls : public engine::Component {
public:
    struct OfferwallClass {
        std::string Table;
        std::map<std::string, std::string> conditions;
    };

    static constexpr const char* kObjectName = "_Offerwalls";
    static constexpr const char* kPostPath = "Offerwalls/post.php";
    static constexpr const char* kGetAllPath = "Offerwalls/getAll.php";
    static constexpr const char* kSecretSetting = "offerwall_secret";
    static constexpr const char* kSecretEnv = "DROVIK_OFFERWALL_SECRET";
    // The application identifier sent with a score, content/services/Offerwalls.json.
    static constexpr const char* kSettingsResource = "services/Offerwalls";

    // Made on first use on the persistent object "_Offerwalls".
    static Offerwalls& instance();
    static Offerwalls& GetInstance() { return instance(); }

    // Records read from score queries; later queries add to them.
    std::vector<OfferwallClass> offerwalls;

    void PostScore(long long id, int score);
    void GetScore(long long id);
    void test() { PostScore(5, 2); }

    // The request hash: MD5 of the id's decimal text followed by the secret, as lower-case hex.
    static std::string Md5Sum(long long id, const std::string& secretKey);
    // The records of a query's answer (a JSON document): every object with a key holding "table"
    // is one record, with that key's value as its table and every key holding "condition" as a
    // condition (an object under such a key gives its entries). A name met twice in one record
    // keeps the later value. Nothing when the answer is not JSON.
    static std::optional<std::vector<OfferwallClass>> ReadRecords(const std::string& text);
    static std::string BundleId();
};

// Downloads the offer-wall settings document from the configuration host. Its contents are read
// but not used.
class LoadConfigOfferwalls : public engine::Component {
public:
    static constexpr const char* kObjectName = "_LoadConfigOfferwalls";
    static constexpr const char* kPath = "admin/project/getconfig/11/214/settings.json";

    static LoadConfigOfferwalls& instance();
    void Init() { LoadInfo(); }
    void LoadInfo();
    // Reads the document's text; false (logged) when it is not a JSON object.
    static bool ReadSettings(const std::string& text);
};

// The offer-wall panel: enabling it starts the settings download.
class UIOfferwalls : public engine::Component {
public:
    void OnEnable() override { LoadConfigOfferwalls::instance().LoadInfo(); }
};

// One entry of the panel; it has no behaviour.
class UIOfferwallsItem : public engine::Component {};

// A test component of the offer walls; nothing calls it.
class fqwrggsv : public engine::Component {
public:
    void post() { Offerwalls::instance().test(); }
    void get() { Offerwalls::instance().GetScore(4); }
};
