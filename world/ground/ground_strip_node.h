#pragma once
// A ground strip: a cubic Bezier through four control points (relative to the strip's position),
// drawn as a band of quads below it and, for ground (not decoration), with an edge collider along
// its upper edge. A strip that snaps to its parent follows the parent strip's curve with its own
// depth, styles and height offset (the grass band over the ground).
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "world/ground/ground_strip_geometry.h"

class GroundStripNode : public engine::Component {
public:
    using GroundStyle = ground_strip::GroundStyle;
    using TextureStyle = ground_strip::TextureStyle;

    engine::Vec2 p0, p1, p2, p3;
    int elementNumber = 10;
    float textureRepeatWidth = 33;
    float textureRepeatHeight = 33;
    float segmentHeight = 100;
    bool groundCollider = true;  // builds the collider; marks the strip as ground rather than decoration
    bool snapToParent = false;
    GroundStyle groundStyle = GroundStyle::BEZIER;
    TextureStyle textureStyle = TextureStyle::STRETCH;
    std::vector<engine::Vec2> physicsVertices;  // upper edge, world space
    std::vector<engine::Vec2> groundVertices;   // lower edge, world space
    std::string sortingLayer;
    int sortingOrder = 0;
    std::string material;  // shared material name ("Ground1", "Ground1Deco"); empty: the renderer's own

    // Rebuilds the edges, the mesh with its texture coordinates and, for ground, the collider.
    void calculateMesh();
    // Makes every snapping strip below this one follow it (not when this one snaps itself).
    void SnapChildren();
    // Follows the parent's strip: starts at its x, copies its curve and segment count, rebuilds.
    void SnapToParent();

    void Awake() override;
    void OnEnable() override;

private:
    bool firstEnable_ = true;
    engine::Vec2 TextureSize() const;
};
