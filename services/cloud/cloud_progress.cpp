/*
 * Turns the saved records into one XML text and back. FromCurrent and ToXml make the text;
 * ReadCloudProgress parses a text into a separate copy and hands it out after the checks of shape,
 * values and counters have passed. ReplaceLocalProgress is the one step that changes Progress, so
 * a refused text leaves the local state as it was.
 */
#include "services/cloud/cloud_progress.h"

#include <pugixml.hpp>

#include "core/config/xml.h"
#include "core/utilities/utilities.h"

namespace {

// The element names of the copy's records, in order.
struct NameList {
    std::vector<std::string> names;
    // The two defaulted parameters let the visitor also take Fields calls with three or four
    // arguments.
    template <class T>
    void operator()(const char* name, T&, unsigned = 0, const char* = nullptr) {
        names.emplace_back(name);
    }
};

// The name points at a string literal, so a Counter stays valid after the copy it was taken from
// is gone.
struct Counter {
    const char* name;
    long long value;
};

// Lists the numbers that must not be negative, widened to one type so that a single loop can check
// them. A counter added to the records is not checked until it is listed here. The car entries
// carry no index, so a refusal names the upgrade but not the car.
std::vector<Counter> Counters(const CloudProgress& c) {
    const auto& g = c.game;
    std::vector<Counter> out = {
        {"game.currency", g.currency},
        {"game.candy", g.candy},
        {"game.energy", g.energy},
        {"game.silverKeys", g.silverKeys},
        {"game.goldenKeys", g.goldenKeys},
        {"game.boostMagnet", g.boostMagnet},
        {"game.boostTurbo", g.boostTurbo},
        {"game.boostTripleRockets", g.boostTripleRockets},
        {"game.boostRevive", g.boostRevive},
        {"game.bossLevel", g.bossLevel},
        {"game.totalDistance", g.totalDistance},
        {"game.StaticEnemyesKilled", g.StaticEnemyesKilled},
        {"game.RuningEnemyesKilled", g.RuningEnemyesKilled},
        {"game.FlyingEnemyesKilled", g.FlyingEnemyesKilled},
        {"game.activeCar", g.activeCar},
        {"gameEnergy.energy", c.gameEnergy.energy},
        {"statistics.coinsCollected", c.statistics.coinsCollected},
        {"statistics.distanceRide", c.statistics.distanceRide},
        {"statistics.distanceRun", c.statistics.distanceRun},
        {"statistics.deathsCount", c.statistics.deathsCount},
        {"statistics.enemiesKilled", c.statistics.enemiesKilled},
        {"levels.total_starts", c.levels.total_starts},
    };
    for (const auto& car : c.cars) {
        out.push_back({"cars.armorActLev", car.armorActLev});
        out.push_back({"cars.launcherActLev", car.launcherActLev});
        out.push_back({"cars.rechargerActLev", car.rechargerActLev});
        out.push_back({"cars.ramActLev", car.ramActLev});
        out.push_back({"cars.wheelsActLev", car.wheelsActLev});
    }
    return out;
}

// Returns false in every case, so a check can store its reason and refuse in one statement. A null
// why drops the reason.
bool Fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

bool CheckShape(pugi::xml_node root, std::string* why) {
    NameList list;
    // Its values are not used; it is there so that Fields can be walked for the names. A record
    // added to Fields is thus required here without further change.
    CloudProgress probe;
    probe.Fields(list);
    for (const std::string& name : list.names) {
        pugi::xml_node record = root.child(name.c_str());
        // Tested on the XML tree, because a CloudProgress has no mark for a record that was absent
        // from the text.
        if (!record) return Fail(why, "the record '" + name + "' is missing");
        if (xml::IsNil(record)) return Fail(why, "the record '" + name + "' is empty");
    }
    // Element nodes alone are counted, so comments or text between the cars don't matter. Four
    // cars give "it holds 4 cars instead of 5".
    int cars = 0;
    for (pugi::xml_node car = root.child("cars").first_child(); car; car = car.next_sibling())
        if (car.type() == pugi::node_element) ++cars;
    if (cars != Progress::kCarCount)
        return Fail(why, "it holds " + std::to_string(cars) + " cars instead of " +
                             std::to_string(Progress::kCarCount));
    return true;
}

}  // namespace

// Assigns the records by value, so the result is a snapshot of the moment of the call.
CloudProgress CloudProgress::FromCurrent() {
    CloudProgress c;
    c.game = Progress::game();
    c.cars = Progress::cars();
    c.player = Progress::Player();
    c.premium = Progress::premium();
    c.levels = Progress::levels();
    c.review = Progress::review();
    c.settings = Progress::settings();
    c.statistics = Progress::statistics();
    c.achievements = Progress::achievements();
    c.gameEnergy = Progress::gameEnergy();
    c.notifications = Progress::notifications();
    c.tutorial = Progress::tutorial();
    return c;
}

std::string CloudProgress::ToXml() const { return XML::Serialize(*this); }

int CloudProgress::LevelNumber() const {
    return Utilities::LevelNumberGlobal(levels.active_level, levels.active_pack);
}

std::optional<CloudProgress> ReadCloudProgress(std::string_view text, std::string* why) {
    pugi::xml_document doc;
    std::string error;
    pugi::xml_node root = xml::OpenDocument(doc, text, std::string(CloudProgress::kXmlName), &error);
    if (!root) {
        // The opening step may fail without a message; the general reason then stands in, so why
        // is not left blank.
        Fail(why, error.empty() ? "it is not a cloud copy" : error);
        return std::nullopt;
    }
    // Shape comes before values, so a missing record is reported as missing and not as some later
    // reading problem.
    if (!CheckShape(root, why)) return std::nullopt;
    CloudProgress copy;
    xml::ReadContext ctx;
    ctx.source = text;
    xml::Value<CloudProgress>::Read(root, copy, ctx, xml::kNoFlags);
    // Problems gather in ctx during the whole read; one is enough to refuse the copy, and the
    // first is the one reported.
    if (!ctx.problems.empty()) {
        Fail(why, "a value can't be read (" + ctx.problems.front() + ")");
        return std::nullopt;
    }
    // CheckShape counted the elements in the text; this counts the cars that were in fact read
    // from them.
    if (copy.cars.size() != static_cast<size_t>(Progress::kCarCount)) {
        Fail(why, "its cars can't be read");
        return std::nullopt;
    }
    for (const Counter& c : Counters(copy)) {
        // Zero passes. A currency of -1 refuses the whole copy with "game.currency is below zero".
        if (c.value < 0) {
            Fail(why, std::string(c.name) + " is below zero");
            return std::nullopt;
        }
    }
    return copy;
}

// Checks nothing itself, so it relies on a copy that came through ReadCloudProgress or
// FromCurrent. The list must match the one in FromCurrent: a record left out here would keep its
// local value among the cloud's.
void ReplaceLocalProgress(const CloudProgress& copy) {
    Progress::game(copy.game);
    Progress::cars(copy.cars);
    Progress::Player(copy.player);
    Progress::premium(copy.premium);
    Progress::levels(copy.levels);
    Progress::review(copy.review);
    Progress::settings(copy.settings);
    Progress::statistics(copy.statistics);
    Progress::achievements(copy.achievements);
    Progress::gameEnergy(copy.gameEnergy);
    Progress::notifications(copy.notifications);
    Progress::tutorial(copy.tutorial);
}
