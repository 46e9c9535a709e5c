#pragma once
// "VideoScene_forTests": the cross-promotion overlay's own test scene, outside the test menu
// (development mode: --dev --scene VideoScene_forTests). Its buttons ask for a rewarded or an
// interstitial video. The documents, the pictures and a player that is ready at once come from
// content/services/crosspromo_sample/, so the overlay goes its whole way, pictures shown, with no
// connection opened.
namespace engine {
class World;
}

void RegisterCrossPromoTestScene(engine::World& world);
