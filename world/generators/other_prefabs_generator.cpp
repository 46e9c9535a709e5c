/*
 * Places copies of named templates at the positions their records give. InitCustom checks which
 * names have a template and makes the first copies. SpawnNode then looks for a copy that is
 * switched off, so the active flag itself marks a copy as free or in use and no separate free list
 * is kept.
 */
#include "world/generators/other_prefabs_generator.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "world/generators/record_display.h"

using namespace GameNode;

void OtherPrefabsGenerator::InitCustom(engine::GameObject* parent, engine::Camera* camera, float dist,
                                       const std::vector<std::string>& prefabNames) {
    GeneratorBase::Init(parent, "", camera, dist, 0);
    engine::World* w = gameObject().world();
    std::string missing;
    for (const std::string& name : prefabNames) {
        prefabsDictionary[name];
        if (w && w->HasTemplate(name))
            allInstances.push_back(name);
        else
            missing += (missing.empty() ? "" : ", ") + name;
    }
    // One line for them all; a record naming one of them is passed over.
    if (!missing.empty()) engine::Log::Warning("No templates for placed objects: " + missing);
    // A name given twice is listed twice and so gets six copies instead of three.
    for (const std::string& name : allInstances)
        for (int i = 0; i < kCopiesPerName; ++i)
            if (engine::GameObject* copy = CopyTemplate(gameObject(), name))
                prefabsDictionary[name].push_back(copy);
}

std::optional<OtherPrefabPiece> OtherPrefabsGenerator::SpawnNode(const OtherPrefabNode& record) {
    // Only names that passed the template check in InitCustom can be shown.
    if (record.name.empty() ||
        std::find(allInstances.begin(), allInstances.end(), record.name) == allInstances.end())
        return std::nullopt;
    engine::GameObject* chosen = nullptr;
    for (auto& copy : prefabsDictionary[record.name])
        if (copy && !copy->activeSelf()) {
            chosen = copy.Get();
            break;
        }
    if (!chosen) {
        // Kept with the others, so a later placement reuses it instead of making yet another.
        chosen = CopyTemplate(gameObject(), record.name);
        if (!chosen) return std::nullopt;
        prefabsDictionary[record.name].push_back(chosen);
    }
    chosen->SetActive(true);
    chosen->transform().SetPosition(engine::Vec3(record.position, 0));
    OtherPrefabPiece piece;
    piece.gameObject = chosen;
    piece.node = record;
    // The piece is still returned when the candy is hidden. It joins activeNodes like the others,
    // and the next Step recycles it because it is switched off. With no counter supplied, the
    // candy is shown.
    if (record.name == kBonusCandy && candiesCollected && candiesCollected() == 3) chosen->SetActive(false);
    return piece;
}

void OtherPrefabsGenerator::RemoveObject(size_t index) {
    OtherPrefabPiece piece = activeNodes[index];
    activeNodes.erase(activeNodes.begin() + static_cast<std::ptrdiff_t>(index));
    // The copy never left prefabsDictionary, so switching it off is enough to free it for
    // SpawnNode.
    if (auto* o = piece.gameObject.Get()) o->SetActive(false);
}

void OtherPrefabsGenerator::Restart(const std::vector<OtherPrefabNode>& list) {
    rStack.clear();
    activeNodes.clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it) rStack.push_back(*it);
}
