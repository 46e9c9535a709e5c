#pragma once
#include "engine/core/math.h"

namespace engine {

struct Sprite;

// Interfaces a component implements so animation clips can drive it. Sprite and text renderers
// implement the colour and sprite ones; UI widgets implement them too (and the anchored position).
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

class SpriteTarget {
public:
    virtual ~SpriteTarget() = default;
    virtual void SetSprite(const Sprite* sprite) = 0;
};

class AnchoredPositionTarget {
public:
    virtual ~AnchoredPositionTarget() = default;
    virtual Vec2 GetAnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(Vec2 position) = 0;
};

}  // namespace engine
