/*
 * Lays ground strips along the track from a pool of template copies. SpawnNode writes a record's
 * three points into a pooled strip and has it rebuild its mesh; Step recycles a strip by its far
 * end instead of its origin, since a strip extends to the right of its position.
 */
#include "world/generators/ground_generator.h"

#include "world/generators/record_display.h"

using namespace GameNode;

std::optional<GroundPiece> GroundGenerator::MakeCopy() {
    engine::GameObject* copy = CopyTemplate(gameObject(), instanceObject);
    if (!copy) return std::nullopt;
    GroundPiece piece;
    piece.gameObject = copy;
    piece.node = copy->GetComponent<GroundStripNode>();
    for (GroundStripNode* strip : copy->GetComponentsInChildren<GroundStripNode>(true))
        if (strip != piece.node.Get()) {
            piece.decor = strip;
            break;
        }
    // SpawnNode uses the strip without a check, so a copy lacking one must not enter the pool.
    if (!piece.node) {
        engine::Log::Error("The ground template " + instanceObject + " has no ground strip");
        return std::nullopt;
    }
    return piece;
}

void GroundGenerator::OnPoolEmpty() {
    engine::Log::Warning("Stack of ground nodes is empty!!! Instantiate new one.");
}

std::optional<GroundPiece> GroundGenerator::SpawnNode(const GroundNode& record) {
    auto piece = GetFreeObject();
    if (!piece) return std::nullopt;
    GroundStripNode& strip = *piece->node;
    strip.transform().SetPosition(engine::Vec3(record.position, 0));
    strip.p1 = record.P1;
    strip.p2 = record.P2;
    strip.p3 = record.P3;
    strip.elementNumber = kSegments;
    strip.segmentHeight = kDepth;
    piece->gameObject->SetActive(true);
    // A pooled strip still has the shape of its last record, so the points, segment count and
    // depth are set before the rebuild, and the children are snapped after it.
    strip.calculateMesh();
    strip.SnapChildren();
    piece->gNode = record;
    return piece;
}

void GroundGenerator::Step() {
    const float left = leftActivationPoint();
    Recycle([&](const GroundPiece& p) {
        const GroundStripNode* strip = p.node.Get();
        // A strip at x 100 with p3.x of 40 stays until the left edge has passed 140.
        return strip && left > strip->transform().position().x + strip->p3.x;
    });
    const float right = rightActivationPoint();
    SpawnWhile([&](float x) { return x <= right; });
}
