#pragma once
// Fills a list of text labels from the current language's table, once when it starts and again
// on request; locRefrash does it for its lists whenever the player picks another language.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class Text;
}

struct LocalizationPair {
    std::string StringKey;
    engine::Handle<engine::Text> UITextReference;
};

class LocalizationObjectReferences : public engine::Component {
public:
    std::vector<LocalizationPair> Pairs;

    void Start() override { RefreshLanguageLables(); }
    void RefreshLanguageLables();
};

class locRefrash : public engine::Component {
public:
    std::vector<engine::Handle<LocalizationObjectReferences>> localizationObjects;

    void OnEnable() override;
    void refreshLanguege();
};
