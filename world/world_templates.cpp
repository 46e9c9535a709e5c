/*
 * Registers the builders from which the world makes ground, level objects, pickups and triggers by
 * name. The ground and layer settings are loaded and corrected once, then copied into the builders
 * that need them, so a later change of the config does not reach templates already registered.
 * Helpers shared by several builders add the colliders and the candy colours. Weather, shadows,
 * parallax and location effects register their own templates at the end.
 */
#include "world/world_templates.h"

#include <cmath>

#include "core/config/config.h"
#include "core/config/record_ranges.h"
#include "engine/anim/sprite_animation.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "world/generators/other_prefabs_generator.h"
#include "world/generators/record_display.h"
#include "world/ground/ground_strip_node.h"
#include "world/location/change_location_effects.h"
#include "world/objects/object_actor.h"
#include "world/parallax/parallax_system.h"
#include "world/pickups/candy_switcher.h"
#include "world/pickups/collectible_item.h"
#include "world/shadows/shadow.h"
#include "world/triggers/game_trigger.h"
#include "world/weather/weather_system.h"

namespace {

// Gives the object one collider of each shape, all disabled, so it touches nothing until the shape
// that fits it is enabled. With trigger set they report contacts without blocking; otherwise they
// are solid.
void AddSwitchedOffColliders(engine::GameObject& o, bool trigger) {
    engine::Collider2D* colliders[] = {
        &o.AddComponent<engine::CircleCollider2D>(), &o.AddComponent<engine::BoxCollider2D>(),
        &o.AddComponent<engine::EdgeCollider2D>(), &o.AddComponent<engine::PolygonCollider2D>()};
    for (auto* c : colliders) {
        c->SetTrigger(trigger);
        c->SetEnabled(false);
    }
}

// The radius a whole candy is picked up within.
constexpr float kCandyRadius = 1.2f;

// Each colour name serves three times: as the child's name, as the key in the switcher's list and
// as the end of the sprite path, so "red" loads "pickups/candy_red". All children start inactive,
// and the candy shows no colour until one of them is activated.
void AddCandyColours(engine::GameObject& o) {
    auto& switcher = o.AddComponent<CandySwitcher>();
    for (const char* color : {"red", "green", "blue", "yellow"}) {
        auto& variant = o.CreateChild(color);
        auto& sprite = variant.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite(std::string("pickups/candy_") + color);
        sprite.SetSortingLayerName("Objects");
        sprite.sortingOrder = 11;
        variant.SetActive(false);
        switcher.types.push_back({color, &variant});
    }
}

// An unknown layer name gives a negative index; the object then stays on the layer it has.
void SetLayer(engine::GameObject& o, const std::string& name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    if (layer >= 0) o.SetLayer(layer);
}

}  // namespace

// Replaces each unusable number by its default and returns the names of the replaced fields, so
// the caller can report them. An empty result means that nothing was changed.
std::vector<std::string> WorldTemplates::BringIntoRange() {
    const WorldTemplates defaults;
    std::vector<std::string> changed;
    auto fix = [&](const char* name, float& value, float fallback, bool positive) {
        // NaN, infinities and sizes beyond a million are refused for every field, zero and
        // negatives only where positive is set. A repeat width of 0 is therefore replaced, while a
        // decoOffsetY of -5 stays.
        if (std::isfinite(value) && std::fabs(value) <= 1e6f && (!positive || value > 0)) return;
        value = fallback;
        changed.push_back(name);
    };
    fix("groundTextureRepeatWidth", groundTextureRepeatWidth, defaults.groundTextureRepeatWidth, true);
    fix("groundTextureRepeatHeight", groundTextureRepeatHeight, defaults.groundTextureRepeatHeight, true);
    fix("decoDepth", decoDepth, defaults.decoDepth, false);
    fix("decoOffsetY", decoOffsetY, defaults.decoOffsetY, false);
    return changed;
}

// A bad value in the settings doesn't stop loading: the field falls back, one warning names all
// such fields, and the caller gets a record that is already in range.
WorldTemplates WorldTemplates::Load() {
    WorldTemplates s = Config::Load<WorldTemplates>(kResourceName);
    if (auto changed = s.BringIntoRange(); !changed.empty())
        engine::Log::Warning(std::string(kResourceName) + ": " + record_ranges::Describe(changed) +
                             " make no sense for the ground and get their defaults");
    return s;
}

void RegisterWorldTemplates(engine::World& world) {
    const WorldTemplates s = WorldTemplates::Load();

    // The settings are captured by value because the builder runs whenever a ground piece is made,
    // long after the local s is gone; a reference would dangle.
    world.RegisterTemplate("Ground", [s] {
        auto o = engine::GameObject::Make("Ground");
        o->SetTag("Ground");
        SetLayer(*o, "Ground");
        o->AddComponent<engine::MeshRenderer>();
        auto& strip = o->AddComponent<GroundStripNode>();
        strip.material = s.groundMaterial;
        strip.groundStyle = s.groundStyle;
        strip.textureStyle = s.groundTextureStyle;
        strip.textureRepeatWidth = s.groundTextureRepeatWidth;
        strip.textureRepeatHeight = s.groundTextureRepeatHeight;
        strip.segmentHeight = -80;
        strip.elementNumber = 3;
        strip.sortingLayer = s.groundSortingLayer;
        strip.sortingOrder = s.groundSortingOrder;
        // The decoration is a second strip hung under the ground object, so it moves along with
        // it. Its own ground collider is off, which leaves collision to the main strip. The
        // texture repeat settings go to the main strip only; this one keeps the component's
        // defaults.
        auto& decoObject = o->CreateChild("Deco");
        decoObject.transform().SetLocalPosition({0, s.decoOffsetY, 0});
        decoObject.AddComponent<engine::MeshRenderer>();
        auto& deco = decoObject.AddComponent<GroundStripNode>();
        deco.groundCollider = false;
        deco.snapToParent = true;
        deco.material = s.decoMaterial;
        deco.groundStyle = s.decoStyle;
        deco.textureStyle = s.decoTextureStyle;
        deco.segmentHeight = s.decoDepth;
        deco.sortingLayer = s.decoSortingLayer;
        deco.sortingOrder = s.decoSortingOrder;
        return o;
    });
    // Decor is only a picture: it gets no collider, body or behaviour of its own.
    world.RegisterTemplate("Object_Decor", [] {
        auto o = engine::GameObject::Make("Object_Decor");
        o->AddComponent<engine::SpriteRenderer>();
        return o;
    });
    // Serves all collectibles, so it carries both a plain sprite and the candy colours. Its
    // colliders are triggers, which lets things pass through a pickup instead of bumping into it.
    world.RegisterTemplate("Object_Collectible", [s] {
        auto o = engine::GameObject::Make("Object_Collectible");
        SetLayer(*o, s.collectibleLayer);
        o->AddComponent<engine::SpriteRenderer>();
        o->AddComponent<engine::SpriteAnimation>();
        o->AddComponent<CollectibleItem>();
        AddSwitchedOffColliders(*o, true);
        // A candy shows one of its colours instead of the record's sprite.
        AddCandyColours(*o);
        return o;
    });
    // The candy placed whole by the other-prefabs generator: a pickup of one candy in its colours.
    world.RegisterTemplate(OtherPrefabsGenerator::kBonusCandy, [s] {
        auto o = engine::GameObject::Make(OtherPrefabsGenerator::kBonusCandy);
        SetLayer(*o, s.collectibleLayer);
        auto& item = o->AddComponent<CollectibleItem>();
        item.objectType = CollectibleItem::Type::Candy;
        item.amount = 1;
        // Unlike the general collectible, this candy has a single collider that is enabled from
        // the start, so its pickup area needs no further setup.
        o->AddComponent<engine::CircleCollider2D>(kCandyRadius).SetTrigger(true);
        AddCandyColours(*o);
        return o;
    });
    // The colliders are solid here, since these objects are moved by physics through their rigid
    // body. The Shadow component puts a soft blob on the ground below.
    world.RegisterTemplate("Object_Dynamic", [s] {
        auto o = engine::GameObject::Make("Object_Dynamic");
        o->SetTag("Object");
        SetLayer(*o, s.objectLayer);
        o->AddComponent<engine::Rigidbody2D>();
        o->AddComponent<ObjectActor>();
        o->AddComponent<Shadow>();
        AddSwitchedOffColliders(*o, false);
        return o;
    });
    // No sprite renderer is added because GameTrigger adds one itself in OnEnable when it finds
    // none; it needs the sprite's bounds to notice when a weather trigger comes into view.
    world.RegisterTemplate("Object_Trigger", [] {
        auto o = engine::GameObject::Make("Object_Trigger");
        o->AddComponent<GameTrigger>();
        AddSwitchedOffColliders(*o, true);
        return o;
    });
    WeatherSystem::RegisterTemplate(world);
    ShadowPool::RegisterTemplate(world);
    ParallaxSystem::RegisterTemplates(world);
    ChangeLocationEffects::RegisterTemplates(world);
}
