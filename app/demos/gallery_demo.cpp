/*
 * Builds a scene from sprites, a mesh strip, texts, animation players and particles, and adds one
 * component that reacts to input while it runs. BuildGallery creates the objects in turn and makes
 * the director last, because its handles point at the pool, filter, coin and second camera built
 * earlier. A burst can start in two ways, from the Space key in the director's Update or from a
 * message sent by the coin's clip, and both end in Burst. GroundHeight is shared by the ground
 * mesh and the things standing on it, so they stay in line when the wave is altered.
 */
#include "app/demos/gallery_demo.h"

#include <cmath>
#include <string>

#include "engine/anim/animation_player.h"
#include "engine/anim/animator.h"
#include "engine/anim/sprite_animation.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_pool.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_filter.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Middle level of the wavy ground. The car is placed from this constant and not from GroundHeight,
// so it starts from a flat level.
constexpr float kGroundTop = -2.2f;

// The two sines add at most 0.25 + 0.1 = 0.35, so the result stays between -2.55 and -1.85. The
// trees, the flag and the fountain ask for their height here too; a new object that stands on the
// ground should do the same.
float GroundHeight(float x) {
    return kGroundTop + 0.25f * std::sin(x * 0.9f) + 0.1f * std::sin(x * 2.3f + 1);
}

// The ground: a strip of quads under a wavy line, its texture repeating every 1.28 units along it.
void BuildGround(MeshRenderer& r, float fromX, float toX, int segments) {
    Mesh& m = r.mesh;
    // Vertices are appended below, so without this a second call would add a new strip to the old
    // one.
    m.Clear();
    // The bottom at -3.8 lies below the main camera's lower edge at -3.6, which keeps the strip's
    // underside out of the picture.
    const float tileX = 1.28f, tileY = 2.56f, bottom = -3.8f;
    // One more column than there are segments, each a top and a bottom vertex: 120 segments give
    // 121 columns and 242 vertices. segments must be at least 1, as x is divided by it.
    for (int i = 0; i <= segments; ++i) {
        float x = fromX + (toX - fromX) * i / segments;
        float top = GroundHeight(x);
        m.vertices.push_back({x, top});
        m.vertices.push_back({x, bottom});
        // The u coordinate comes from the world x and not from the column index, so a different
        // segment count doesn't stretch the texture.
        m.uv.push_back({x / tileX, 1});
        // v falls with the depth of the column, so the wave doesn't squash the picture. With top
        // at -2.2 the depth is 1.6, and v ends at 1 - 1.6 / 2.56 = 0.375.
        m.uv.push_back({x / tileX, 1 - (top - bottom) / tileY});
    }
    for (int i = 0; i < segments; ++i) {
        int a = 2 * i;
        // Even indices are top vertices and odd ones bottom, so segment 1 (a = 2) gives 2, 4, 3
        // and 3, 4, 5. Both triangles turn the same way round; keep that when changing the order.
        m.triangles.insert(m.triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    // The mesh was edited in place through a reference, so the renderer has to be told.
    r.MarkMeshChanged();
}

// Returns the renderer so that callers can go on to set colour, flip or draw mode. The order
// counts within the named layer only.
SpriteRenderer& AddSprite(GameObject& o, const std::string& sprite, const std::string& layer, int order = 0) {
    auto& s = o.AddComponent<SpriteRenderer>(sprite);
    s.SetSortingLayerName(layer);
    s.sortingOrder = order;
    return s;
}

TextRenderer& AddText(GameObject& o, const std::string& text, float size, FontStyle font, Color color) {
    auto& t = o.AddComponent<TextRenderer>();
    t.text = text;
    t.characterSize = size;
    t.font = font;
    t.color = color;
    t.anchor = {0, 0.5f};
    t.alignX = 0;
    t.SetSortingLayerName("Overlay");
    // The title panel uses order 0 on this same layer, so 10 puts the text in front of it.
    t.sortingOrder = 10;
    return t;
}

// Keys, bursts on the coin's clip event, and an on-screen counter drawn as a screen overlay.
class GalleryDirector : public Component {
public:
    // BuildGallery fills these handles after adding the component. Each is tested before use, so a
    // missing target only drops its own part of the work.
    Handle<ParticlePool> pool;
    Handle<PostFilter> filter;
    Handle<GameObject> coin;
    Handle<Camera> inset;
    // Zero means no overlay was added, and OnDestroy then has nothing to remove.
    int overlayToken = 0;

    void Start() override {
        if (auto* rs = world().GetSystem<RenderSystem>()) {
            // The callback holds this and rs as plain pointers, so it must not outlive the
            // director; the token is kept for OnDestroy to take it away. The handles are read at
            // drawing time, not when the overlay is added.
            overlayToken = rs->AddOverlay([this, rs](RenderBackend& b) {
                const Sprite& panel = SpriteLibrary::Get("gallery/panel");
                // A frame around the inset camera's picture.
                if (inset) {
                    Rect r = inset->pixelRect();
                    Color edge = Color::FromHex("#1c3a57");
                    // The top and bottom bars are 6 wider than the picture to fill the corners, so
                    // the side bars need only its own height. A picture 300 wide gets bars of 306.
                    b.FillRect({r.x - 3, r.y - 3, r.width + 6, 3}, edge);
                    b.FillRect({r.x - 3, r.yMax(), r.width + 6, 3}, edge);
                    b.FillRect({r.x - 3, r.y, 3, r.height}, edge);
                    b.FillRect({r.xMax(), r.y, 3, r.height}, edge);
                }
                // Written for a screen 1280 wide: the box runs from 980 to 1268, leaving 12 at the
                // right as at the top.
                Rect box{1280 - 300, 12, 288, 40};
                b.DrawSlicedSprite(panel, box, {1, 1, 1, 0.9f}, 0.5f);
                std::string line = "Drawn: " + std::to_string(rs->lastDrawnCount()) + "  ·  F: fish-eye";
                TextStyle style{FontStyle::Regular, 16};
                // The line's width changes with the number in it, so it is measured at each
                // drawing. A text 200 wide starts at 980 + (288 - 200) / 2 = 1024.
                TextSize size = b.MeasureText(line, style);
                b.DrawText(line,
                           {box.x + (box.width - size.width) / 2, box.y + (box.height - size.height) / 2},
                           style, Color::FromHex("#1c3a57"));
            });
        }
    }
    void OnDestroy() override {
        if (auto* rs = world().GetSystem<RenderSystem>(); rs && overlayToken) rs->RemoveOverlay(overlayToken);
    }
    void Update() override {
        Input* input = world().GetSystem<Input>();
        if (!input) return;
        // Anything other than exactly 0 counts as on, so a press first clears whatever strength is
        // set and the next one brings 0.18.
        if (input->GetKeyDown("F") && filter) filter->fishEye = filter->fishEye == 0 ? 0.18f : 0;
        if (input->GetKeyDown("Space") && coin) Burst("gallery_burst");
    }
    // Plays the named effect where the coin is at this moment. The pool and the coin are both
    // required; the filter is optional, and without it the burst comes with no flash.
    void Burst(const std::string& effect) {
        if (!pool || !coin) return;
        pool->Play(effect, coin->transform().position().xy());
        if (filter) filter->Flash({1, 0.95f, 0.8f, 0.35f}, 0.25f);
    }
};

void BuildGallery(Scene& scene) {
    // Main camera: 100 pixels per unit on the 1280×720 screen.
    GameObject& camObj = scene.CreateObject("Main Camera");
    camObj.SetTag("MainCamera");
    camObj.transform().SetPosition(Vec3{0, 0, -10});
    auto& cam = camObj.AddComponent<Camera>();
    // Half the visible height: 7.2 units for 720 pixels. At 16:9 the view is 12.8 units wide, from
    // -6.4 to 6.4.
    cam.orthographicSize = 3.6f;
    cam.backgroundColor = Color::FromHex("#7cc4ea");
    cam.cullingMask = ~0u;
    auto& filter = camObj.AddComponent<PostFilter>();

    // Sky: sun, clouds and hills back to front.
    AddSprite(scene.CreateObject("Sun"), "gallery/sun", "Background")
        .gameObject()
        .transform()
        .SetPosition(Vec2{4.6f, 2.4f});
    float cloudX[3] = {-4.8f, -0.6f, 3.0f}, cloudY[3] = {2.6f, 2.1f, 1.5f};
    for (int i = 0; i < 3; ++i) {
        GameObject& c = scene.CreateObject("Cloud" + std::to_string(i));
        // The sun keeps order 0 on this layer, so starting from 1 puts the clouds in front of it.
        AddSprite(c, "gallery/cloud", "Background", 1 + i);
        c.transform().SetPosition(Vec2{cloudX[i], cloudY[i]});
        c.transform().SetLocalScale({0.8f + 0.2f * i, 0.8f + 0.2f * i, 1});
    }
    for (int i = 0; i < 3; ++i) {
        GameObject& h = scene.CreateObject("Hill" + std::to_string(i));
        auto& s = AddSprite(h, "gallery/hill", "Far", i);
        if (i == 1) s.flipX = true;
        h.transform().SetPosition(Vec2{-4.5f + 4.5f * i, -2.9f + 0.1f * i});
    }

    // Trees overlapping on one layer: the order within the layer decides who is in front.
    Color treeTint[3] = {Color::FromHex("#9fc7a8"), Color::FromHex("#cfe6d2"), Color::White()};
    for (int i = 0; i < 3; ++i) {
        GameObject& t = scene.CreateObject("Tree" + std::to_string(i));
        auto& s = AddSprite(t, "gallery/tree", "Middle", i);
        s.color = treeTint[i];
        // The scale grows with the order, 0.7, 0.85 and 1, and the tints go towards plain white,
        // so the tree in front is also the largest and the brightest.
        float k = 0.7f + 0.15f * i;
        // The height is taken at the tree's own x, then lowered by 0.1 to sink the foot into the
        // ground.
        t.transform().SetPosition(Vec2{2.1f + 0.55f * i, GroundHeight(2.1f + 0.55f * i) - 0.1f});
        t.transform().SetLocalScale({k, k, 1});
    }

    // Ground: one mesh, texture repeating along it.
    GameObject& ground = scene.CreateObject("Ground");
    auto& gr = ground.AddComponent<MeshRenderer>();
    gr.SetSortingLayerName("Ground");
    // The material is shared by name, so the texture set here reaches whatever uses that name; the
    // same name must be passed to SetSharedMaterial below.
    Material& gm = Material::Shared("GalleryGround");
    gm.mainTexture = "gallery/ground";
    gr.SetSharedMaterial("GalleryGround");
    // Reaches 0.2 past the view on both sides, so the strip's ends don't show. Each segment is
    // 13.2 / 120 = 0.11 units wide.
    BuildGround(gr, -6.6f, 6.6f, 120);

    // A car driving back and forth, wheels turning (a clip with tracks on the children).
    GameObject& car = scene.CreateObject("Car");
    car.transform().SetPosition(Vec2{-4.2f, kGroundTop + 0.22f});
    GameObject& body = car.CreateChild("Body");
    AddSprite(body, "gallery/car", "Cars", 0);
    body.transform().SetLocalPosition({0, 0, 0});
    const float wheelX[2] = {-0.46f, 0.60f};
    const char* wheelName[2] = {"WheelBack", "WheelFront"};
    for (int i = 0; i < 2; ++i) {
        GameObject& w = car.CreateChild(wheelName[i]);
        // Order 1 keeps the wheels in front of the body, which has order 0 on the same layer.
        AddSprite(w, "gallery/wheel", "Cars", 1);
        w.transform().SetLocalPosition({wheelX[i], -0.02f, 0});
        w.transform().SetLocalScale({0.85f, 0.85f, 1});
    }
    auto& carPlayer = car.AddComponent<AnimationPlayer>();
    carPlayer.defaultClip = "gallery_car";

    // A flag waving by sprite frames.
    GameObject& flag = scene.CreateObject("Flag");
    AddSprite(flag, "gallery/flag_0", "Objects");
    flag.transform().SetPosition(Vec2{-5.6f, GroundHeight(-5.6f) - 0.05f});
    auto& flagAnim = flag.AddComponent<SpriteAnimation>();
    flagAnim.collection = "gallery";
    flagAnim.defaultClip = "flag";

    // A coin bobbing on a clip whose event sets off a burst from the pool.
    GameObject& pools = scene.CreateObject("Effects");
    auto& pool = pools.AddComponent<ParticlePool>();
    // The parent holds the place in the scene and the clip plays on the child, so the coin can be
    // moved to another spot without touching the clip.
    GameObject& coinRoot = scene.CreateObject("CoinSpot");
    coinRoot.transform().SetPosition(Vec2{1.2f, 0});
    GameObject& coin = coinRoot.CreateChild("Coin");
    AddSprite(coin, "gallery/coin", "Objects", 2);
    auto& coinPlayer = coin.AddComponent<AnimationPlayer>();
    coinPlayer.defaultClip = "gallery_coin";

    // A fountain that keeps playing.
    GameObject& fountain = scene.CreateObject("Fountain");
    fountain.transform().SetPosition(Vec2{-1.6f, GroundHeight(-1.6f)});
    fountain.AddComponent<ParticleSystem>(ParticleSettings::Load("gallery_fountain"));

    // The title panel: a nine-sliced sprite with texts, fading in through an animator.
    GameObject& panel = scene.CreateObject("TitlePanel");
    panel.transform().SetPosition(Vec2{-3.9f, 2.45f});
    // Layer 5 is the one the inset camera's mask leaves out. Each text below sets it for itself as
    // well, and a new child of the panel needs it too.
    panel.SetLayer(5);
    auto& ps = AddSprite(panel, "gallery/panel", "Overlay", 0);
    ps.drawMode = SpriteRenderer::DrawMode::Sliced;
    ps.size = {4.7f, 1.9f};
    auto& title = panel.AddComponent<Animator>();
    title.LoadController("gallery_title_controller");
    title.SetBool("open", true);
    struct Line {
        const char* text;
        float y, size;
        FontStyle font;
        const char* color;
    } lines[] = {
        {"Drovik 2 · Gallery", 0.55f, 0.34f, FontStyle::Bold, "#1c3a57"},
        {"Latin: Zażółć gęślą jaźń — Ærøskøbing", 0.08f, 0.2f, FontStyle::Regular, "#2d2a32"},
        {"Кириллица: Съешь же ещё этих булок", -0.3f, 0.2f, FontStyle::Regular, "#2d2a32"},
        {"Sprites · sliced · mesh · clips · particles", -0.66f, 0.16f, FontStyle::Bold, "#b5322a"},
    };
    for (const auto& l : lines) {
        GameObject& t = panel.CreateChild("Text");
        t.SetLayer(5);
        t.transform().SetLocalPosition({-2.1f, l.y, 0});
        AddText(t, l.text, l.size, l.font, Color::FromHex(l.color));
    }

    // A second camera in a corner, following the car closely (it leaves out the title panel's layer).
    GameObject& inset = car.CreateChild("Inset Camera");
    inset.transform().SetLocalPosition({0, 0.3f, -10});
    auto& ic = inset.AddComponent<Camera>();
    ic.orthographicSize = 0.9f;
    // Fractions of the screen: from 74% to 98% across, so 2% stays free at the right. On 1280×720
    // the picture is about 307 by 245 pixels.
    ic.rect = {0.74f, 0.62f, 0.24f, 0.34f};
    ic.depth = 1;
    ic.backgroundColor = Color::FromHex("#4fa3d9");
    ic.cullingMask = ~(1u << 5);

    GameObject& director = scene.CreateObject("Director");
    auto& d = director.AddComponent<GalleryDirector>();
    d.pool = &pool;
    d.filter = &filter;
    d.coin = &coin;
    d.inset = &ic;
    // The coin's clip event arrives as a named message on the coin.
    coinPlayer.OnMessage("OnCoinTop", [h = Handle<GalleryDirector>(&d)](const std::any& arg) {
        if (auto* dir = h.Get()) dir->Burst(std::any_cast<std::string>(arg));
    });
}

}  // namespace

void RegisterGalleryDemo(World& world) { world.RegisterScene("Gallery", BuildGallery); }
