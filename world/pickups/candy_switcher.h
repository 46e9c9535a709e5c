#pragma once
// Gives a candy one of its colours each time it is switched on (so a reused pooled candy can come
// back in another colour) and shows that colour's object.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"

class CandySwitcher : public engine::Component {
public:
    struct CandyType {
        std::string type;  // the colour's name ("red", "green", ...)
        engine::Handle<engine::GameObject> candy;
    };
    std::vector<CandyType> types;
    std::string currentType;

    void OnEnable() override;
};
