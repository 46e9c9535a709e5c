#pragma once
#include <string>

namespace engine {
class Scene;
}

// The start-up scene "PreSplash": the age gate over the night road, then the consent window.
// Laid out from content/services/PreSplash.xml (texts, the privacy link, the wheel's snap speed).
struct PreSplashSettings {
    std::string url = "https://drovik2.example.org/privacy";
    bool needCheckRegion = true;
    std::string consentTitle = "YOUR PRIVACY";
    std::string consentBody = "May we use information about how you play to show you adverts that suit you?";
    std::string yes = "YES";
    std::string no = "NO";
    std::string link = "Privacy policy";
    std::string ageTitle = "HOW OLD ARE YOU?";
    std::string ageHint = "";
    std::string ok = "OK";
    float snapSpeed = 9;
    int visiblePanels = 7;

    static constexpr const char* kResource = "services/PreSplash";
    static PreSplashSettings Load();
};

void BuildPreSplashScene(engine::Scene& scene);
