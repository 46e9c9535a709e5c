/*
 * Picks a loading picture when its component is enabled and sets the caption in the current
 * language. The chosen number is static, so it outlives the component and its scene: "Trip" and
 * "Map" show the number drawn earlier, other scenes draw a new one. On leaving "Trip" the advert
 * banner is hidden.
 */
#include "core/game/splash_randomiser_mv.h"

#include "core/game/service_calls.h"
#include "core/localization/localization_manager_drovik.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {
std::string ReplaceAll(std::string s, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains `what` isn't
    // replaced again. `what` must not be empty, or the loop would find a match forever.
    for (size_t pos = s.find(what); pos != std::string::npos; pos = s.find(what, pos + with.size()))
        s.replace(pos, what.size(), with);
    return s;
}
}  // namespace

void SplashRandomiserMV::OnEnable() {
    languageDatabase = LocalizationManagerDrovik::instance().currentlyLanguageDatabase();
    const std::string& scene = world().activeSceneName();
    int inx = index;
    if (scene != "Trip" && scene != "Map") {
        inx = world().random().Range(0, static_cast<int>(textureNames.size()));
        index = inx;
    }
    Randomiser(inx);
    // Without this key the caption keeps the words it was built with.
    auto it = languageDatabase.find("LOADING *");
    if (it != languageDatabase.end())
        if (engine::Text* t = loadingText.Get()) t->SetText(ReplaceAll(it->second, "*", "..."));
}

void SplashRandomiserMV::OnDisable() {
    if (world().activeSceneName() == "Trip") ServiceCalls::Current().hideBanner();
}

void SplashRandomiserMV::Randomiser(int inx) {
    engine::Image* img = image.Get();
    if (!img) return;
    // An empty or short list shows no picture rather than one past its end.
    if (inx < 0 || inx >= static_cast<int>(textureNames.size())) {
        img->gameObject().SetActive(false);
        return;
    }
    img->SetSprite(textureNames[inx]);
    img->gameObject().SetActive(true);
}
