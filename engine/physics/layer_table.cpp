/*
 * Keeps the layer names and a symmetric table of which layers collide, one 16-bit row per layer.
 * LoadFromXml fills a fresh table and replaces the current one only once the document has been
 * read. Lookups accept out-of-range numbers and unknown names, and answer with an empty name, -1,
 * false or 0. The LayerMask functions forward to the current world's table, or to the project's.
 */
#include "engine/physics/layer_table.h"

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace engine {

LayerTable::LayerTable() {
    names_[0] = "Default";
    matrix_.fill(0xFFFF);
}

const LayerTable& LayerTable::Project() {
    static const LayerTable table = [] {
        LayerTable t;
        // Whether the resource is absent or unreadable, t keeps its constructor defaults.
        if (auto text = Resources::LoadText("physics/layers")) t.LoadFromXml(*text);
        return t;
    }();
    return table;
}

bool LayerTable::LoadFromXml(std::string_view text, std::string_view sourceName) {
    pugi::xml_document doc;
    auto result = doc.load_buffer(text.data(), text.size());
    pugi::xml_node root = doc.child("PhysicsLayers");
    if (!result || !root) {
        Log::Error("Physics layers '" + std::string(sourceName) + "' can't be read (" +
                   (result ? std::string("no <PhysicsLayers> root") : std::string(result.description())) +
                   "); using the default table");
        return false;
    }
    // Starts from the defaults, not from *this, so names and ignores of an earlier load don't
    // linger; the early return above leaves *this untouched.
    LayerTable loaded;
    for (pugi::xml_node layer : root.children("Layer")) {
        // A missing number becomes -1, which SetName refuses.
        int number = layer.attribute("number").as_int(-1);
        std::string name = layer.attribute("name").as_string();
        if (name.empty() || !loaded.SetName(number, name))
            Log::Warning("Physics layers '" + std::string(sourceName) + "': skipped layer at offset " +
                         std::to_string(layer.offset_debug()) + " (number 0..15 and a name are needed)");
    }
    // A second pass, so an Ignore may stand before the Layers it names in the document.
    for (pugi::xml_node ignore : root.children("Ignore")) {
        int a = loaded.NameToLayer(ignore.attribute("a").as_string());
        int b = loaded.NameToLayer(ignore.attribute("b").as_string());
        if (a < 0 || b < 0) {
            Log::Warning("Physics layers '" + std::string(sourceName) + "': <Ignore a=\"" +
                         ignore.attribute("a").as_string() + "\" b=\"" + ignore.attribute("b").as_string() +
                         "\"> names an unknown layer");
            continue;
        }
        loaded.SetCollision(a, b, false);
    }
    *this = loaded;
    return true;
}

bool LayerTable::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= physics::kMaxLayers) return false;
    names_[layer] = std::move(name);
    return true;
}

const std::string& LayerTable::Name(int layer) const {
    // Handed out by reference, so it has to outlive the call.
    static const std::string empty;
    return layer >= 0 && layer < physics::kMaxLayers ? names_[layer] : empty;
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < physics::kMaxLayers; ++i)
        if (names_[i] == name) return i;
    return -1;
}

uint32_t LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    for (auto n : names) {
        int layer = NameToLayer(n);
        // Layers 0 and 14 give 1 | 16384 = 16385.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

// Both rows are written so that Collides(a, b) and Collides(b, a) agree: for 14 and 3, that is bit
// 3 of row 14 and bit 14 of row 3.
void LayerTable::SetCollision(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= physics::kMaxLayers || b >= physics::kMaxLayers) return;
    if (collide) {
        matrix_[a] |= uint16_t(1u << b);
        matrix_[b] |= uint16_t(1u << a);
    } else {
        matrix_[a] &= uint16_t(~(1u << b));
        matrix_[b] &= uint16_t(~(1u << a));
    }
}

bool LayerTable::Collides(int a, int b) const {
    if (a < 0 || b < 0 || a >= physics::kMaxLayers || b >= physics::kMaxLayers) return false;
    return (matrix_[a] >> b) & 1u;
}

uint16_t LayerTable::CollisionMask(int layer) const {
    return layer >= 0 && layer < physics::kMaxLayers ? matrix_[layer] : 0;
}

namespace LayerMask {
namespace {
// A world without a PhysicsWorld also falls through to the project's table.
const LayerTable& Current() {
    if (World* w = World::CurrentOrNull())
        if (PhysicsWorld* p = w->GetSystem<PhysicsWorld>()) return p->layers();
    return LayerTable::Project();
}
}  // namespace
int NameToLayer(std::string_view name) { return Current().NameToLayer(name); }
const std::string& LayerToName(int layer) { return Current().Name(layer); }
uint32_t GetMask(std::initializer_list<std::string_view> names) { return Current().GetMask(names); }
}  // namespace LayerMask

}  // namespace engine
