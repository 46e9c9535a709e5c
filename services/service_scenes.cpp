/*
 * Ties scene names to the functions that build them in the given World and adds the
 * cross-promotion templates. The names are constants of the classes concerned, so a changed name
 * needs no edit here.
 */
#include "services/service_scenes.h"

#include "engine/scene/world.h"
#include "services/ads/advert_scenes.h"
#include "services/ads/advert_wrapper.h"
#include "services/ads/no_video_available.h"
#include "services/consent/gdpr_controller.h"
#include "services/consent/presplash_scene.h"
#include "services/crosspromo/video_show_on_canvas.h"

void RegisterServiceScenes(engine::World& world) {
    world.RegisterScene(GDPR_Controller::kPreSplashScene, BuildPreSplashScene);
    world.RegisterScene(NoVideoAvailable::kSceneName, BuildNoVideoPanelScene);
    world.RegisterScene(AdvertWrapper::kLoaderScene, BuildLoaderScene);
    RegisterCrossPromoTemplates(world);
}
