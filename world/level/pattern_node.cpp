/*
 * Shifts a whole pattern by one offset, including the decors held inside its objects, whose
 * positions are therefore in pattern coordinates and not relative to their object.
 */
#include "world/level/pattern_node.h"

namespace GameNode {

void PatternNode::Move(Vec2 offset) {
    for (auto& g : grounds) g.position += offset;
    for (auto& d : decors) d.position += offset;
    for (auto& c : collectibles) c.position += offset;
    for (auto& e : enemies) e.position += offset;
    for (auto& o : objects) {
        o.position += offset;
        for (auto& d : o.decors) d.position += offset;
    }
    for (auto& t : triggers) t.position += offset;
    for (auto& p : otherPrefabs) p.position += offset;
}

}  // namespace GameNode
