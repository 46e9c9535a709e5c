/*
 * Signs and sends form posts to the offer-wall host and turns a query's JSON answer into records.
 * PostScore and GetScore follow the same path: look up the host and the shared word, give up when
 * either is missing, hash the id with Md5Sum and send through NetClient. GetScore's answer then
 * goes through ReadRecords, where the recursive Collect finds the records, and ends up in the
 * offerwalls list. LoadConfigOfferwalls works apart from this and fetches a settings document that
 * ReadSettings checks.
 */
#include "services/offerwall/offerwalls.h"

#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "services/config/service_settings.h"
#include "services/net/net_client.h"
#include "services/offerwall/md5_sum.h"

namespace {

bool Holds(const std::string& key, const char* word) { return key.find(word) != std::string::npos; }

// A string comes back without its quotes, other values as JSON text: 5 gives "5" and null gives
// "null".
std::string ValueText(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// Walks the document depth first and stops descending at a record, so a record nested inside
// another is not collected. For example {"a":[{"table":"t","condition1":3}]} gives one record with
// Table "t" and the condition "condition1" set to "3". A plain value ends its branch.
void Collect(const nlohmann::json& node, std::vector<Offerwalls::OfferwallClass>& out) {
    if (node.is_array()) {
        for (const auto& item : node) Collect(item, out);
        return;
    }
    if (!node.is_object()) return;
    bool isRecord = false;
    // The keys are searched once before anything is stored, because an object without a "table"
    // key is no record and its children must be searched instead.
    for (auto it = node.begin(); it != node.end(); ++it)
        if (Holds(it.key(), "table")) isRecord = true;
    if (!isRecord) {
        for (const auto& item : node) Collect(item, out);
        return;
    }
    Offerwalls::OfferwallClass record;
    for (auto it = node.begin(); it != node.end(); ++it) {
        // Tested before "condition", so a key holding both words sets the table.
        if (Holds(it.key(), "table")) {
            record.Table = ValueText(it.value());
        } else if (Holds(it.key(), "condition")) {
            // The inner names replace the outer key: {"conditions":{"level":3}} stores "level" as
            // "3" and no entry called "conditions".
            if (it.value().is_object()) {
                for (auto c = it.value().begin(); c != it.value().end(); ++c)
                    record.conditions[c.key()] = ValueText(c.value());
            } else {
                record.conditions[it.key()] = ValueText(it.value());
            }
        }
    }
    out.push_back(std::move(record));
}

// The shared word, or nothing (logged once per object) when the setting is missing.
std::optional<std::string> Secret(bool& warned) {
    // An empty setting counts as a missing one.
    auto secret = ServiceSettings::Find(Offerwalls::kSecretSetting, Offerwalls::kSecretEnv);
    if (secret && !secret->empty()) return secret;
    if (!warned) engine::Log::Info("Offer walls: no shared secret is set; score requests are not sent");
    warned = true;
    return std::nullopt;
}

// Kept as a service of the World, so PostScore and GetScore share one flag and the missing word is
// logged once between them.
struct OfferwallWarnings {
    bool secret = false;
};

}  // namespace

Offerwalls& Offerwalls::instance() {
    return engine::World::Current().PersistentComponent<Offerwalls>(kObjectName);
}

std::string Offerwalls::Md5Sum(long long id, const std::string& secretKey) {
    std::string hash = Md5Hex(std::to_string(id) + secretKey);
    if (hash.size() < 32) hash.insert(0, 32 - hash.size(), '0');
    return hash;
}

// Gives an empty string when the settings resource is missing; "bundle" also falls back to empty
// text.
std::string Offerwalls::BundleId() {
    auto text = engine::Resources::LoadText(kSettingsResource);
    if (!text) return {};
    return engine::JsonGet(engine::ParseJsonOrDiscarded(*text), "bundle", "");
}

// JSON without any record gives an empty list, which differs from nullopt, the sign of text that
// does not parse.
std::optional<std::vector<Offerwalls::OfferwallClass>> Offerwalls::ReadRecords(const std::string& text) {
    auto doc = engine::ParseJson(text);
    if (!doc) return std::nullopt;
    std::vector<OfferwallClass> records;
    Collect(*doc, records);
    return records;
}

void Offerwalls::PostScore(long long id, int score) {
    auto base = NetClient::Current().BaseUrl(NetClient::kOfferwallHostSetting, NetClient::kOfferwallHostEnv);
    // Looked up before the host is tested, so a missing word is logged even when there is no host
    // either.
    auto secret = Secret(world().Service<OfferwallWarnings>().secret);
    if (!base || !secret) return;
    HttpRequest request = HttpRequest::PostForm(*base + kPostPath, {{"id", std::to_string(id)},
                                                                    {"condition", "condition1"},
                                                                    {"value", std::to_string(score)},
                                                                    {"bundle", BundleId()},
                                                                    {"hash", Md5Sum(id, *secret)}});
    NetClient::Current().Send(std::move(request), [](const HttpResponse& response) {
        if (!response.ok())
            engine::Log::Warning("Offer walls: " + response.error);
        else
            engine::Log::Info("1");  // the finished request's progress
    });
}

void Offerwalls::GetScore(long long id) {
    auto base = NetClient::Current().BaseUrl(NetClient::kOfferwallHostSetting, NetClient::kOfferwallHostEnv);
    auto secret = Secret(world().Service<OfferwallWarnings>().secret);
    if (!base || !secret) return;
    HttpRequest request = HttpRequest::PostForm(*base + kGetAllPath,
                                                {{"id", std::to_string(id)}, {"hash", Md5Sum(id, *secret)}});
    // The answer can come after this component is gone. The callback therefore keeps a handle and
    // looks the object up again instead of holding a plain pointer.
    engine::Handle<Offerwalls> self = this;
    NetClient::Current().Send(std::move(request), [self](const HttpResponse& response) {
        if (!response.ok()) return;
        Offerwalls* walls = self.Get();
        if (!walls) return;
        auto records = ReadRecords(response.body);
        if (!records) {
            engine::Log::Warning("Offer walls: the score answer is not JSON; nothing was read");
            return;
        }
        for (auto& r : *records) walls->offerwalls.push_back(std::move(r));
        engine::Log::Info("www  GET done =====>>True");
    });
}

LoadConfigOfferwalls& LoadConfigOfferwalls::instance() {
    return engine::World::Current().PersistentComponent<LoadConfigOfferwalls>(kObjectName);
}

bool LoadConfigOfferwalls::ReadSettings(const std::string& text) {
    auto doc = engine::ParseJson(text);
    // A document whose root is an array or a plain value is refused too.
    if (!doc || !doc->is_object()) {
        engine::Log::Warning("Offer walls: the settings document is not a JSON object");
        return false;
    }
    size_t entries = 0;
    for (auto it = doc->begin(); it != doc->end(); ++it) ++entries;  // read, not used
    (void)entries;
    engine::Log::Info("");
    return true;
}

void LoadConfigOfferwalls::LoadInfo() {
    auto base = NetClient::Current().BaseUrl(NetClient::kConfigHostSetting, NetClient::kConfigHostEnv);
    if (!base) return;
    // ReadSettings is static and the callback captures nothing, so the answer may arrive after
    // this component is gone.
    NetClient::Current().Send(HttpRequest::Get(*base + kPath), [](const HttpResponse& response) {
        if (!response.ok()) {
            engine::Log::Warning("load config offerwalls error ====> " + response.error);
            return;
        }
        ReadSettings(response.body);
    });
}
