#pragma once
// Physical debris: pieces reconfigured per throw (sprite by name, one of four collider kinds shaped
// from the debris shape records), thrown with a random impulse and spin. A piece lives at least
// 10 s and goes back at the first frame after that in which no camera sees it.
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "world/level/scraps_dynamic_settings.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
class BoxCollider2D;
class CircleCollider2D;
class EdgeCollider2D;
class PolygonCollider2D;
}  // namespace engine

class PoolScrapsDynamic : public engine::Component {
public:
    static constexpr const char* kTemplate = "Scrap_Dynamic";
    struct ScrapDynamic {
        engine::Handle<engine::GameObject> object;
        engine::Handle<engine::Rigidbody2D> body;
        engine::Handle<engine::SpriteRenderer> sprite;
        engine::Handle<engine::BoxCollider2D> box;
        engine::Handle<engine::CircleCollider2D> circle;
        engine::Handle<engine::EdgeCollider2D> edge;
        engine::Handle<engine::PolygonCollider2D> poly;
        float lifeTime = 1e30f;
    };
    std::vector<ScrapDynamic> stackScraps;
    std::vector<ScrapDynamic> activeScraps;
    std::map<std::string, GameNode::ScrapDynamic> scrapDict;

    static PoolScrapsDynamic& instance();
    static PoolScrapsDynamic* existing();
    static void Init(int stackLength);
    // One piece per name around the point; nothing while no pool exists.
    static void SpawnScrapsWithForce(engine::Vec2 point, const std::vector<std::string>& names);
    ScrapDynamic* Spawn(const std::string& name, engine::Vec3 position, float lifeTime);
    ScrapDynamic GetFreeScrap();
    // Registers the debris template "Scrap_Dynamic" with the world when missing.
    static void RegisterTemplate(engine::World& world);
    // Adds shape records (a later record of the same name is ignored).
    void AddRecords(const ScrapsDynamicSettings& settings);

    void Update() override;
    void OnDestroy() override;

private:
    ScrapDynamic Wrap(engine::GameObject& o);
    std::map<std::string, bool> warned_;
};
