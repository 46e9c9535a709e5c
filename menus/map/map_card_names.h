#pragma once
// The map's level cards show their place names at one size: the largest at which every shown
// name fits its box, so a short name (Grünes Tal) is not twice the size of its long neighbour
// (Sonnenwüste) in the list. Worked out again whenever a shown name changes (a language change).
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class Text;
}

class MapCardNames : public engine::Component {
public:
    std::vector<engine::Handle<engine::Text>> names;  // every card's place names, shown or not
    int largest = 30;

    void LateUpdate() override;

private:
    std::string seen_;  // the shown names the size was worked out for
};
