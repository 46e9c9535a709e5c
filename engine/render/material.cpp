#include "engine/render/material.h"

#include <map>
#include <memory>

namespace engine {
namespace {
std::map<std::string, std::unique_ptr<Material>>& Shared() {
    static std::map<std::string, std::unique_ptr<Material>> m;
    return m;
}
}  // namespace

Material& Material::Shared(const std::string& name) {
    auto& m = engine::Shared()[name];
    if (!m) {
        m = std::make_unique<Material>();
        m->name = name;
    }
    return *m;
}

void Material::ClearShared() {
    // Materials stay allocated (renderers point at them); they go back to their first state.
    for (auto& [name, m] : engine::Shared()) {
        *m = Material{};
        m->name = name;
    }
}

}  // namespace engine
