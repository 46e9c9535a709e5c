/*
 * Joins the shown names into one string each frame and resizes them only when that string differs
 * from the last. The smallest size that any shown name resolves to becomes the limit for all of
 * them.
 */
#include "menus/map/map_card_names.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/ui/text.h"

void MapCardNames::LateUpdate() {
    std::vector<engine::Text*> shown;
    std::string seen;
    for (auto& handle : names) {
        engine::Text* text = handle.Get();
        if (!text || !text->gameObject().activeInHierarchy()) continue;
        shown.push_back(text);
        seen += text->text();
        seen += '\n';
    }
    if (seen == seen_) return;
    seen_ = std::move(seen);
    int size = largest;
    for (engine::Text* text : shown) {
        // The limit is raised again before measuring, or a size shrunk for an earlier language
        // would hold the new one down.
        text->bestFitMaxSize = largest;
        size = std::min(size, text->ResolvedFontSize());
    }
    for (engine::Text* text : shown) text->bestFitMaxSize = size;
}
