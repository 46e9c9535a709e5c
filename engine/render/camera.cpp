/*
 * Converts points between world, viewport and logical-screen space for orthographic cameras, and
 * keeps the list of enabled cameras from which the main one is picked. OnEnable and OnDisable edit
 * that list and bump a counter, which makes main() search again. The conversions rest on
 * ViewBounds() and pixelRect(), which are worked out on each call, so a new screen size, rect or
 * orthographicSize takes effect at once.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/object/game_object.h"

namespace engine {
namespace {

Vec2& Screen() {
    static Vec2 s{1280, 720};
    return s;
}

// Never freed, for cameras that are disabled during static destruction.
std::vector<Camera*>& Cameras() {
    static auto* c = new std::vector<Camera*>();
    return *c;
}

// The main camera as last worked out, kept until a camera is enabled or disabled or any tag changes.
struct KeptMain {
    Camera* camera = nullptr;
    uint64_t cameraChanges = 0;
    uint64_t tagChanges = 0;
    // Null is a valid kept answer too (no camera enabled), so a null pointer can't serve as the
    // mark for "not worked out yet".
    bool known = false;
};
KeptMain g_main;
uint64_t g_cameraChanges = 0;

}  // namespace

void Camera::SetScreenSize(int width, int height) {
    Screen() = {static_cast<float>(width), static_cast<float>(height)};
}
Vec2 Camera::ScreenSize() { return Screen(); }

const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

Camera* Camera::main() {
    const uint64_t tags = GameObject::TagChanges();
    if (g_main.known && g_main.cameraChanges == g_cameraChanges && g_main.tagChanges == tags)
        return g_main.camera;
    static const std::string kMainTag = "MainCamera";
    Camera* found = nullptr;
    for (Camera* c : Cameras()) {
        if (c->gameObject().CompareTag(kMainTag)) {
            found = c;
            break;
        }
        // The fallback is the first camera in the list; the loop goes on, since a tagged one
        // further along still wins.
        if (!found) found = c;
    }
    g_main = {found, g_cameraChanges, tags, true};
    return found;
}

void Camera::OnEnable() {
    Cameras().push_back(this);
    ++g_cameraChanges;
}
void Camera::OnDisable() {
    Cameras().erase(std::remove(Cameras().begin(), Cameras().end(), this), Cameras().end());
    ++g_cameraChanges;
}

Rect Camera::pixelRect() const {
    Vec2 s = Screen();
    return {rect.x * s.x, rect.y * s.y, rect.width * s.x, rect.height * s.y};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1;
}

// With orthographicSize 5 and a viewport 720 pixels high this is 10 / 720, about 0.014 world
// units; an empty rectangle gives 0 instead of a division by zero.
float Camera::pixelSize() const {
    Rect r = pixelRect();
    return r.height > 0 ? orthographicSize * 2 / r.height : 0;
}

Vec2 Camera::viewSize() const { return {orthographicSize * 2 * aspect(), orthographicSize * 2}; }

Rect Camera::ViewBounds() const {
    Vec2 c = transform().position().xy();
    Vec2 s = viewSize();
    return {c.x - s.x / 2, c.y - s.y / 2, s.x, s.y};
}

bool Camera::IsVisible(const Rect& worldBounds) const { return ViewBounds().Overlaps(worldBounds); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Rect b = ViewBounds();
    if (b.width <= 0 || b.height <= 0) return {0, 0, world.z};
    // Depth becomes an offset from the camera's z, which ViewportToWorldPoint adds back.
    return {(world.x - b.x) / b.width, (world.y - b.y) / b.height, world.z - transform().position().z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    Rect b = ViewBounds();
    return {b.x + viewport.x * b.width, b.y + viewport.y * b.height, viewport.z + transform().position().z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    Rect r = pixelRect();
    if (r.width <= 0 || r.height <= 0) return {0, 0, screen.z};
    return {(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace engine
