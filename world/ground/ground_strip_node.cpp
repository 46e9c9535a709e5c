/*
 * Builds a strip's mesh and collider from its control points with the ground_strip functions.
 * Awake and the first OnEnable trigger the build; after that, changed fields show only once
 * calculateMesh runs again. Snapping copies the parent strip's curve into this one and rebuilds,
 * so a child keeps its own copy that goes stale until it is snapped again.
 */
#include "world/ground/ground_strip_node.h"

#include "engine/object/game_object.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_library.h"

using engine::Vec2;

void GroundStripNode::Awake() { calculateMesh(); }

void GroundStripNode::OnEnable() {
    // Later enables, such as a strip coming back from culling, skip the rebuild.
    if (!firstEnable_) return;
    firstEnable_ = false;
    if (snapToParent) SnapToParent();
    calculateMesh();
    auto& renderer = gameObject().GetOrAddComponent<engine::MeshRenderer>();
    if (!sortingLayer.empty()) renderer.SetSortingLayerName(sortingLayer);
    renderer.sortingOrder = sortingOrder;
}

Vec2 GroundStripNode::TextureSize() const {
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer) return {1, 1};
    const std::string& texture = renderer->currentMaterial().mainTexture;
    if (texture.empty()) return {1, 1};
    if (const engine::Sprite* s = engine::SpriteLibrary::Find(texture)) return s->pixelSize();
    return {1, 1};
}

void GroundStripNode::calculateMesh() {
    auto& renderer = gameObject().GetOrAddComponent<engine::MeshRenderer>();
    // Must precede the TextureSize call below, which reads the texture from the renderer's current
    // material.
    if (!material.empty()) renderer.SetSharedMaterial(material);
    renderer.mesh.Clear();
    const Vec2 world = transform().position().xy();
    const Vec2 points[4] = {p0, p1, p2, p3};
    physicsVertices = ground_strip::SampleCurve(points, world, elementNumber);
    // May also move points of physicsVertices, so the mesh and the collider are filled only after
    // this call.
    groundVertices = ground_strip::LowerEdge(groundStyle, physicsVertices, segmentHeight, world.y);

    auto& mesh = renderer.mesh;
    mesh.vertices.resize(physicsVertices.size() * 2);
    for (size_t i = 0; i < physicsVertices.size(); ++i) {
        // The edges are in world space, but the mesh moves with the object, so the position is
        // taken off again. Moving the strip leaves the stored edges at the old place until the
        // next rebuild.
        mesh.vertices[2 * i] = physicsVertices[i] - world;
        mesh.vertices[2 * i + 1] = groundVertices[i] - world;
    }
    mesh.triangles = ground_strip::BandTriangles(physicsVertices.size());
    ground_strip::UvSettings uv;
    uv.style = textureStyle;
    uv.textureRepeatWidth = textureRepeatWidth;
    uv.textureRepeatHeight = textureRepeatHeight;
    uv.segmentHeight = segmentHeight;
    uv.p0x = p0.x;
    uv.p3x = p3.x;
    uv.textureSize = TextureSize();
    uv.stripWorld = world;
    mesh.uv = ground_strip::BandUVs(mesh.vertices, uv);
    // The chosen texture style may have replaced these, and the new values are the input of the
    // next rebuild.
    textureRepeatWidth = uv.textureRepeatWidth;
    textureRepeatHeight = uv.textureRepeatHeight;
    renderer.MarkMeshChanged();

    if (groundCollider) {
        std::vector<Vec2> local;
        local.reserve(physicsVertices.size());
        // Collider points are local like the mesh, and follow the upper edge as LowerEdge left it.
        for (const Vec2& p : physicsVertices) local.push_back(p - world);
        gameObject().GetOrAddComponent<engine::EdgeCollider2D>().SetPoints(std::move(local));
    }
}

void GroundStripNode::SnapChildren() {
    if (snapToParent) return;
    // Each strip found copies from its own direct parent, not from this one, so a strip whose
    // parent object carries no strip stays unchanged.
    for (GroundStripNode* strip : gameObject().GetComponentsInChildren<GroundStripNode>(true))
        if (strip != this && strip->snapToParent) strip->SnapToParent();
}

void GroundStripNode::SnapToParent() {
    engine::GameObject* parent = gameObject().parent();
    if (!parent) return;
    auto* strip = parent->GetComponent<GroundStripNode>();
    if (!strip) return;
    const engine::Vec3 local = transform().localPosition();
    // A local x of 0 lines the copied curve up with the parent's start; y and z stay, which keeps
    // the child's height offset.
    transform().SetLocalPosition({0, local.y, local.z});
    p0 = strip->p0;
    p1 = strip->p1;
    p2 = strip->p2;
    p3 = strip->p3;
    elementNumber = strip->elementNumber;
    calculateMesh();
}
