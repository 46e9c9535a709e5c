#pragma once
// A loading picture: one of a list of pictures with the "loading" caption. The loading screens
// of the race and the menu keep the picture of the screen before them.
#include <string>
#include <vector>

#include "core/localization/language_library.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SplashRandomiserMV : public engine::Component {
public:
    std::vector<std::string> textureNames;  // sprite names of the pictures
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> loadingText;
    LanguageTable languageDatabase;

    static inline int index = 0;

    void OnEnable() override;
    void OnDisable() override;
    // Shows picture inx; an index outside the list shows none.
    void Randomiser(int inx);
    void Shuffle() {}
};
