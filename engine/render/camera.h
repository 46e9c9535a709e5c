#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {

// An orthographic camera looking down -z at its object's position. orthographicSize is half the
// view's height in world units; the view's width follows from the aspect of its pixel rectangle.
// Screen points are pixels of the game's logical screen (bottom-left origin); viewport points are
// 0..1 over the camera's own rectangle.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Rect rect{0, 0, 1, 1};  // normalised viewport rectangle on the screen (a second camera's inset)
    float depth = 0;        // cameras draw in increasing depth
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    bool clearColor = true;              // fill the viewport with backgroundColor before drawing
    uint32_t cullingMask = 0xffffffffu;  // object layers this camera draws

    // The logical screen size every camera maps to (1280×720 unless a test says otherwise).
    static void SetScreenSize(int width, int height);
    static Vec2 ScreenSize();

    // The first enabled camera tagged "MainCamera", else the first enabled one; nullptr when none.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    float aspect() const;
    // World units per screen pixel.
    float pixelSize() const;
    Vec2 viewSize() const;  // world units
    // The world rectangle the camera sees.
    Rect ViewBounds() const;
    bool IsVisible(const Rect& worldBounds) const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
