#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/physics/physics_settings.h"

namespace engine {

// Physics layers by number (0..15) with names, and which layers collide with which.
// The project's table is a data file ("physics/layers"); tests build their own.
class LayerTable {
public:
    LayerTable();  // only "Default" (0); every pair collides

    // The project's table, read once from the resource "physics/layers" (a missing or unreadable file
    // logs one line and leaves the default table).
    static const LayerTable& Project();
    // Reads the XML form: <PhysicsLayers><Layer number="14" name="Enemy"/>...
    //   <Ignore a="Scraps" b="Scraps"/></PhysicsLayers>. Returns false (and logs) when it can't.
    bool LoadFromXml(std::string_view text, std::string_view sourceName = "physics/layers");

    bool SetName(int layer, std::string name);     // false when the number is out of range
    const std::string& Name(int layer) const;      // "" for unnamed or out of range
    int NameToLayer(std::string_view name) const;  // -1 when unknown
    // A mask of the named layers; unknown names add nothing.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    void SetCollision(int a, int b, bool collide);
    bool Collides(int a, int b) const;
    uint16_t CollisionMask(int layer) const;  // layers that layer collides with, as bits

private:
    std::array<std::string, physics::kMaxLayers> names_;
    std::array<uint16_t, physics::kMaxLayers> matrix_;
};

// Masks for queries. Every layer by default.
namespace LayerMask {
constexpr uint32_t kEverything = 0xFFFFFFFFu;
// These read the current world's physics layers (or the project's table when there is none).
int NameToLayer(std::string_view name);
const std::string& LayerToName(int layer);
uint32_t GetMask(std::initializer_list<std::string_view> names);
}  // namespace LayerMask

}  // namespace engine
