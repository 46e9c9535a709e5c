#include "race/car/car_templates.h"

#include <array>

#include "combat/boosters/booster_effects.h"
#include "core/config/xml_fields.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "race/car/car_attachments.h"
#include "race/car/car_controller.h"
#include "race/car/car_upgrade.h"
#include "race/car/wheel_at_door.h"
#include "race/player/bob_figure.h"
#include "race/player/player_combat_adapter.h"
#include "race/player/player_controller.h"
#include "race/player/player_gun.h"
#include "race/vehicle/car2d_animator_skiner.h"
#include "race/vehicle/vehicle_frame.h"
#include "world/shadows/shadow.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Where things sit on each model, in the body's local units (the art is drawn to these).
struct CarLook {
    const char* folder;  // sprite collection
    Vec2 hullOffset;     // the hull sprite's pivot from the body's origin
    Vec3 seat;           // Bob's hips
    Vec3 turret;         // the launcher's mount
    Vec3 armor;          // where the armour plates sit
    Vec3 ram;            // the ram at the nose
    Vec3 reloader;       // the ammunition box at the back
    float bobScale;      // Bob's size on this car
    bool raptor;
};

constexpr std::array<CarLook, 5> kLooks = {{
    {"car_0",
     {0, 0},
     {-1.4f, 3.0f, 0},
     {4.4f, 3.1f, 0},
     {0.3f, 1.0f, 0},
     {8.2f, 0.2f, 0},
     {-6.0f, 2.8f, 0},
     1.0f,
     false},
    {"car_1",
     {0, 0},
     {-2.2f, 3.6f, 0},
     {6.0f, 3.7f, 0},
     {0.3f, 1.2f, 0},
     {9.0f, 0.1f, 0},
     {-6.8f, 3.3f, 0},
     1.0f,
     false},
    {"car_2",
     {0, 0},
     {-1.3f, 2.4f, 0},
     {3.0f, 3.0f, 0},
     {0.2f, 0.9f, 0},
     {6.2f, 0.6f, 0},
     {-4.0f, 2.2f, 0},
     0.95f,
     false},
    {"car_3",
     {0, 0},
     {-1.6f, 2.5f, 0},
     {5.4f, 2.5f, 0},
     {0.3f, 0.8f, 0},
     {9.2f, 0.3f, 0},
     {-6.8f, 2.3f, 0},
     1.0f,
     false},
    {"car_4",
     {0, 0},
     {-1.8f, 4.0f, 0},
     {5.0f, 4.2f, 0},
     {0.3f, 1.5f, 0},
     {8.7f, 0.2f, 0},
     {-6.5f, 3.8f, 0},
     1.0f,
     true},
}};

constexpr const char* kSuits[] = {"Vektar", "BoyScout", "UltraForce", "Punk",
                                  "Amigo",  "Tank",     "Afro",       "Rasta"};
constexpr const char* kGuns[] = {"Hand",  "Rambow", "Blaster", "Shotgun",
                                 "Scuzi", "MP3",    "Oneshot", "Peacesmacker"};
// Each gun's muzzle on its sprite (from the grip).
constexpr Vec2 kMuzzles[] = {{0.9f, 0.1f}, {1.9f, 0.15f}, {2.0f, 0.25f}, {2.5f, 0.2f},
                             {2.1f, 0.3f}, {1.8f, 0.2f},  {1.6f, 0.2f},  {2.6f, 0.3f}};

// The most a wheel rises into the hull (the suspension's longest travel).
constexpr float kWheelTravel = 1.4f;

int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

GameObject& Sprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 at,
                   const char* layer, int order) {
    GameObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(at);
    auto& r = o.AddComponent<engine::SpriteRenderer>(sprite);
    r.SetSortingLayerName(layer);
    r.sortingOrder = order;
    return o;
}

// Bob: the controller on his hips, the figure of parts above, the suits and guns as skin sets.
void BuildBob(GameObject& car, const CarLook& look) {
    GameObject& bob = car.CreateChild("Bob");
    bob.SetTag("Player");
    bob.SetLayer(Layer("Player"));
    bob.transform().SetLocalPosition(look.seat);
    bob.transform().SetLocalScale({look.bobScale, look.bobScale, 1});
    bob.AddComponent<engine::CircleCollider2D>(1.4f, Vec2{0, 0.4f}).SetTrigger(true);
    auto& pc = bob.AddComponent<PlayerController>();
    pc.seat = look.seat;
    bob.AddComponent<PlayerCombatAdapter>();
    auto& skin = bob.AddComponent<Car2DAnimatorSkiner>();

    GameObject& fig = bob.CreateChild("Figure");
    auto& figure = fig.AddComponent<BobFigure>();
    const char* L = "Cars";  // legs behind the hull (20), the rest in front
    GameObject& legBack = Sprite(fig, "LegBack", "bob/leg", {-0.2f, 0.1f, 0}, L, 3);
    GameObject& legFront = Sprite(fig, "LegFront", "bob/leg", {0.25f, 0.1f, 0}, L, 6);
    GameObject& body = fig.CreateChild("Body");
    body.transform().SetLocalPosition({0, 0.1f, 0});
    GameObject& head = body.CreateChild("Head");
    head.transform().SetLocalPosition({0.1f, 2.05f, 0});
    Sprite(head, "Face", "bob/head", {}, L, 33);
    for (int i = 0; i < 8; ++i) {
        const std::string suit = kSuits[i];
        GameObject& torso = Sprite(body, "Torso_" + suit, "bob/torso_" + suit, {}, L, 32);
        GameObject& hat = Sprite(head, "Hat_" + suit, "bob/hat_" + suit, {0, 0.75f, 0}, L, 34);
        skin.suitSets.push_back({suit, {&torso, &hat}, {}});
    }
    GameObject& arm = body.CreateChild("Arm");
    arm.transform().SetLocalPosition({0.3f, 1.55f, 0});
    GameObject& gunPivot = arm.CreateChild("Gun");
    auto& gun = gunPivot.AddComponent<PlayerGun>();
    Sprite(gunPivot, "Hand", "bob/arm", {}, L, 36);
    for (int i = 0; i < 8; ++i) {
        const std::string name = kGuns[i];
        GameObject* g = nullptr;
        if (i > 0) g = &Sprite(gunPivot, "Gun_" + name, "bob/gun_" + name, {0.8f, 0, 0}, L, 35);
        GameObject& muzzle = (g ? *g : gunPivot).CreateChild("Muzzle_" + name);
        muzzle.transform().SetLocalPosition(Vec3(kMuzzles[i], 0));
        gun.shootsPoints.push_back({name, &muzzle});
        if (i == 0) gun.ShootPoint = &muzzle;
        skin.gunsSets.push_back(
            {name,
             g ? std::vector<engine::Handle<GameObject>>{g} : std::vector<engine::Handle<GameObject>>{},
             {}});
    }
    GameObject& fluffy = Sprite(body, "Fluffy", "bob/fluffy", {0.6f, 2.9f, 0}, L, 37);
    fluffy.SetActive(false);
    pc.fluffyObject = &fluffy;
    figure.legBack = &legBack;
    figure.legFront = &legFront;
    figure.body = &body;
    figure.arm = &arm;
    figure.head = &head;
    bob.AddComponent<PlayerSuperSkillController>();
    // His own shadow shows only while he is out of the car (the race switches it).
    bob.AddComponent<Shadow>().SetEnabled(false);
}

// The coin magnet bought before a race: it pulls coins to the car and shows above the hull.
void BuildMagnet(GameObject& root, const CarLook& look) {
    auto& magnet = root.AddComponent<BoosterMagnet>();
    GameObject& icon =
        Sprite(root, "Magnet", "hud/icon_magnet", look.reloader + Vec3{0, 2.6f, 0}, "Cars", 40);
    if (auto* r = icon.GetComponent<engine::SpriteRenderer>();
        r && r->sprite() && r->sprite()->worldSize().x > 0) {
        const float k = 2.0f / r->sprite()->worldSize().x;
        icon.transform().SetLocalScale({k, k, 1});
    }
    icon.SetActive(false);
    magnet._magnetGameObject = &icon;
    magnet._magnetTransform = &root;
}

// One upgrade kind: a set of objects per level; level 0 shows none.
void BuildUpgrade(CarUpgrade& up, GameObject& root, const std::string& kind, const std::string& folder,
                  const std::string& sprite, Vec3 at, int order, int levels) {
    auto& sets = up.parts[kind];
    for (int l = 1; l <= levels; ++l) {
        GameObject& o = Sprite(root, kind + "_" + std::to_string(l),
                               folder + "/" + sprite + "_" + std::to_string(l), at, "Cars", order);
        o.SetActive(false);
        sets.push_back({&o});
    }
}

std::unique_ptr<GameObject> BuildCar(int index) {
    const CarLook& look = kLooks[index];
    const std::string folder = look.folder;
    const VehicleFrame frame = VehicleFrame::Load("race/CarFrame_" + std::to_string(index));
    auto root = GameObject::Make("Car_" + std::to_string(index));
    root->SetTag("CarMain");
    const int carLayer = Layer("Car");
    root->SetLayer(carLayer);
    root->AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.mass = 8, .angularDrag = 0.5f});
    // The hull's box stays clear of the wheels (they would rub on it): a box between the wheels
    // down to the hull's bottom, and a full-length one above the wheels' highest travel.
    const float bottom = frame.bodyOffsetY - frame.bodySize.y / 2,
                top = frame.bodyOffsetY + frame.bodySize.y / 2;
    const float between = frame.wheelBase - 2 * frame.wheelRadius - 0.4f;
    if (between > 0.5f)
        root->AddComponent<engine::BoxCollider2D>(Vec2{between, frame.bodySize.y},
                                                  Vec2{0, frame.bodyOffsetY});
    const float clear = -frame.axleDrop + frame.wheelRadius + kWheelTravel + 0.15f;
    if (top - clear > 0.3f)
        root->AddComponent<engine::BoxCollider2D>(Vec2{frame.bodySize.x, top - clear},
                                                  Vec2{0, (top + clear) / 2});
    (void)bottom;

    GameObject& hullObj = Sprite(*root, "Hull", folder + "/hull", Vec3(look.hullOffset, 0), "Cars", 20);
    auto& skin = root->AddComponent<Car2DAnimatorSkiner>();
    GameObject& dent1 = Sprite(hullObj, "Damage_1", folder + "/damage_1", {}, "Cars", 21);
    GameObject& dent2 = Sprite(hullObj, "Damage_2", folder + "/damage_2", {}, "Cars", 22);
    dent1.SetActive(false);
    dent2.SetActive(false);
    skin.clips["HullDamage"] = {{}, {&dent1}, {&dent1, &dent2}};

    auto& jump = root->AddComponent<JumpEffect>();
    GameObject& glow = Sprite(hullObj, "Glow", folder + "/glow", {}, "Cars", 19);
    jump.Sprites.push_back(glow.GetComponent<engine::SpriteRenderer>());
    glow.GetComponent<engine::SpriteRenderer>()->SetColor(engine::Color{96 / 255.0f, 1, 1, 1});

    engine::PhysicsMaterial2D tyre{"Tyre", frame.wheelFriction, frame.wheelBounciness};
    const char* names[2] = {"WheelBack", "WheelFront"};
    for (int i = 0; i < 2; ++i) {
        GameObject& wheel = root->CreateChild(names[i]);
        wheel.SetLayer(carLayer);
        // A wheel is the car for what it touches: untagged, a runner or a barrel it ran into took
        // it for a stranger and was pushed along (the car stood, or was flung back) instead of
        // being rammed.
        wheel.SetTag("CarMain");
        wheel.transform().SetLocalPosition(
            Vec3((i == 0 ? -0.5f : 0.5f) * frame.wheelBase, -frame.axleDrop, 0));
        wheel.AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.mass = 1});
        wheel.AddComponent<engine::CircleCollider2D>(frame.wheelRadius).SetSharedMaterial(tyre);
        wheel.AddComponent<CollisionEvent>();
        wheel.AddComponent<WheelAtDoor>();
        Sprite(wheel, "Tyre", folder + "/wheel", {}, "Cars", 25);
    }

    auto& up = root->AddComponent<CarUpgrade>();
    GameObject& armor = root->CreateChild("Armor");
    armor.transform().SetLocalPosition(look.armor);
    auto& armorPart = armor.AddComponent<CarArmorUpgrade>();
    for (int s = 0; s < 3; ++s) {
        GameObject& plate = Sprite(armor, "Plate_" + std::to_string(s),
                                   "car_parts/armor_" + std::to_string(s), {}, "Cars", 23);
        plate.SetActive(false);
        armorPart.states.push_back({&plate});
    }
    up.armorUpgrade = &armorPart;
    GameObject& ramObj = root->CreateChild("RamPart");
    ramObj.transform().SetLocalPosition(look.ram);
    auto& ramPart = ramObj.AddComponent<CarArmorUpgrade>();
    for (int s = 0; s < 3; ++s) {
        GameObject& r =
            Sprite(ramObj, "Ram_" + std::to_string(s), "car_parts/ram_" + std::to_string(s), {}, "Cars", 24);
        r.SetActive(false);
        ramPart.states.push_back({&r});
    }
    up.ramUpgrade = &ramPart;
    ramPart.showAtLevel0 = index == 1;  // the Anihilator's ram is part of the car
    ramPart.ChangeUpgrade(0);
    BuildUpgrade(up, *root, "Reloader", "car_parts", "reloader", look.reloader, 18, 3);

    GameObject& turret = root->CreateChild("Turret");
    turret.transform().SetLocalPosition(look.turret);
    auto& turel = turret.AddComponent<TurelScript>();
    Sprite(turret, "Launcher", "car_parts/launcher_0", {}, "Cars", 15);
    BuildUpgrade(up, turret, "Launcher", "car_parts", "launcher", Vec3(), 16, 3);
    GameObject& muzzle = turret.CreateChild("ShootPoint");
    muzzle.transform().SetLocalPosition({2.2f, 0.5f, 0});
    turel.ShootPoint = &muzzle;

    auto& car = root->AddComponent<CarController>();
    car.carUpgrader = &up;
    car.ShootPoint = &muzzle;
    BuildBob(*root, look);
    BuildMagnet(*root, look);
    root->AddComponent<Shadow>();
    if (look.raptor) root->AddComponent<Raptor>();
    return root;
}

}  // namespace

namespace car_templates {

void Register(engine::World& world) {
    for (int i = 0; i < 5; ++i)
        world.RegisterTemplate("Car_" + std::to_string(i), [i] { return BuildCar(i); });
}

}  // namespace car_templates
