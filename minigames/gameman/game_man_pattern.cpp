/*
 * Turns shape templates into points on the board, tracks when a placed shape is fully open, and
 * reads the board's settings from XML. Load fetches the text and hands it to Parse, which starts
 * from Defaults and overrides what the file names. An error in Parse discards the whole result, so
 * a half-read board is never played. A placed shape reports its collection once through its
 * callback, until Refresh readies it for another placement.
 */
#include "minigames/gameman/game_man_pattern.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/data/resources.h"

GameManPattern::GameManPattern(Item item, std::function<void(GameManPattern&)> onCollected)
    : OnPatternCollectedAct(std::move(onCollected)), _currentItem(item) {}

// The box is trimmed on the right and below only, so leading empty cells stay in it as points with
// shape false. "110110" gives last row 1 and last column 1, thus 4 points; "010111" keeps all 6. A
// blank matrix leaves both at -1 and returns no points.
std::vector<GameManPattern::Point> GameManPattern::PointsOf(const GameManPatternManager::PatternElement& e) {
    using E = GameManPatternManager::PatternElement;
    int lastRow = -1, lastCol = -1;
    for (int i = 0; i < E::rows * E::cols; ++i) {
        if (!e.matrix[i]) continue;
        lastRow = std::max(lastRow, i / E::cols);
        lastCol = std::max(lastCol, i % E::cols);
    }
    std::vector<Point> points;
    for (int r = 0; r <= lastRow; ++r)
        for (int c = 0; c <= lastCol; ++c) points.push_back({r, c, e.matrix[r * E::cols + c]});
    return points;
}

void GameManPattern::OnSlotOpened() {
    if (_isOpened) return;
    // A slot whose handle is dead counts as not closed, so it can't block the collection.
    for (const auto& slot : slots)
        if (GameManSlot* s = slot.Get(); s && !s->_isOpened) return;
    // Set before the callback runs, so a nested call returns at the top and the shape isn't
    // reported twice.
    _isOpened = true;
    if (OnPatternCollectedAct) OnPatternCollectedAct(*this);
}

// The points, item and callback are kept, so the same shape can be placed again.
void GameManPattern::Refresh() {
    slots.clear();
    _isOpened = false;
}

int GameManPattern::ShapeCells() const {
    return static_cast<int>(std::count_if(patternPointsList.begin(), patternPointsList.end(),
                                          [](const Point& p) { return p.shape; }));
}

int GameManPattern::OpenCells() const {
    int open = 0;
    for (const auto& slot : slots)
        if (GameManSlot* s = slot.Get(); s && s->_isOpened) ++open;
    return open;
}

int GameManPattern::MaxRow() const {
    int m = 0;
    for (const Point& p : patternPointsList) m = std::max(m, p.row);
    return m;
}

int GameManPattern::MaxCol() const {
    int m = 0;
    for (const Point& p : patternPointsList) m = std::max(m, p.col);
    return m;
}

namespace {

using Item = GameManSlot::Item;

std::optional<Item> ItemNamed(const std::string& name) {
    // The search starts at 1, so the item with value 0 can't be named in the file.
    for (int i = 1; i <= static_cast<int>(Item::GoldenKey); ++i)
        if (name == GameManSlot::ItemName(static_cast<Item>(i))) return static_cast<Item>(i);
    return std::nullopt;
}

GameManPatternManager::PatternElement Shape(const char* rows, float weight, Item item) {
    GameManPatternManager::PatternElement e;
    for (int i = 0; i < 6 && rows[i]; ++i) e.matrix[i] = rows[i] == '1';
    e.percentOfAppear = weight;
    e.currentItem = item;
    return e;
}

}  // namespace

GameManPatternManager GameManPatternManager::Defaults() {
    GameManPatternManager m;
    // The weights add up to 100, so each reads directly as a percentage.
    m.patternElements = {
        Shape("111000", 20, Item::Magnet),        Shape("010111", 15, Item::Turbo),
        Shape("110011", 15, Item::TripleRockets), Shape("111101", 8, Item::Revive),
        Shape("110110", 12, Item::SilverKey),     Shape("111111", 6, Item::GoldenKey),
        Shape("100111", 14, Item::Magnet),        Shape("011110", 10, Item::Turbo),
    };
    m.countsOfCoins = {2, 1, 1, 0};
    return m;
}

// `error` must not be null: each failure writes its message there before returning nullopt.
std::optional<GameManPatternManager> GameManPatternManager::Parse(const std::string& text,
                                                                  std::string* error) {
    pugi::xml_document doc;
    auto parsed = doc.load_string(text.c_str());
    if (!parsed) {
        *error = std::string("not well-formed XML: ") + parsed.description();
        return std::nullopt;
    }
    pugi::xml_node root = doc.child("GameMan");
    if (!root) {
        *error = "the root element is not <GameMan>";
        return std::nullopt;
    }
    GameManPatternManager m = Defaults();
    // A missing element keeps the default, and a number out of range is clamped: attempts of 0
    // becomes 1.
    m.countOfPatterns = std::clamp(root.child("countOfPatterns").text().as_int(m.countOfPatterns), 0, 4);
    m.attempts = std::clamp(root.child("attempts").text().as_int(m.attempts), 1, 25);
    m.attemptsToBuy = std::clamp(root.child("attemptsToBuy").text().as_int(m.attemptsToBuy), 0, 25);
    if (auto coins = root.child("coins")) {
        // A <coins> element replaces the default counts as a whole, so a prize it doesn't list
        // gets 0.
        m.countsOfCoins.assign(4, 0);
        for (auto node : coins.children("coin")) {
            auto item = ItemNamed(node.attribute("item").as_string());
            if (!item || !GameManSlot::IsCoin(*item)) {
                *error = std::string("unknown coin prize \"") + node.attribute("item").as_string() + "\"";
                return std::nullopt;
            }
            // The subtraction needs the coin items to stay consecutive from Coin50; the IsCoin
            // check above keeps the index in range. If a prize is listed twice, the later count
            // wins.
            m.countsOfCoins[static_cast<int>(*item) - static_cast<int>(Item::Coin50)] =
                std::clamp(node.attribute("count").as_int(0), 0, 6);
        }
    }
    if (auto shapes = root.child("shapes")) {
        std::vector<PatternElement> list;
        bool weightsChanged = false;
        for (auto node : shapes.children("shape")) {
            auto item = ItemNamed(node.attribute("item").as_string());
            if (!item || GameManSlot::IsCoin(*item) || *item == Item::Empty) {
                *error = std::string("unknown shape item \"") + node.attribute("item").as_string() + "\"";
                return std::nullopt;
            }
            std::string rows =
                std::string(node.attribute("top").as_string()) + node.attribute("bottom").as_string();
            if (rows.size() != 6 || rows.find_first_not_of("01") != std::string::npos ||
                rows.find('1') == std::string::npos) {
                *error = "a shape needs top and bottom rows of three 0/1 cells with at least one 1";
                return std::nullopt;
            }
            // A weight that isn't a finite number counts as 1, one past a million as a million.
            const float read = node.attribute("weight").as_float(1);
            // A negative weight becomes 0. NaN becomes 1 and still raises the flag below, since
            // NaN compares unequal to everything.
            const float weight = std::isfinite(read) ? std::clamp(read, 0.0f, 1e6f) : 1.0f;
            weightsChanged = weightsChanged || weight != read;
            list.push_back(Shape(rows.c_str(), weight, *item));
        }
        // The file's shapes replace the built-in ones completely, so an empty <shapes> is refused
        // rather than leaving nothing to draw from.
        if (list.empty()) {
            *error = "the board needs at least one shape";
            return std::nullopt;
        }
        m.patternElements = std::move(list);
        if (weightsChanged)
            engine::Log::Warning(std::string("GameMan: ") + kResource +
                                 ": shape weights out of range were brought into range");
    }
    return m;
}

GameManPatternManager GameManPatternManager::Load() {
    auto text = engine::Resources::LoadText(kResource);
    if (!text) {
        engine::Log::Warning(std::string("GameMan: ") + kResource +
                             " is missing; the built-in board is used");
        return Defaults();
    }
    std::string error;
    if (auto m = Parse(*text, &error)) return *m;
    engine::Log::Warning(std::string("GameMan: ") + kResource + ": " + error +
                         "; the built-in board is used");
    return Defaults();
}
