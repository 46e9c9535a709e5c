/*
 * Turns a press on a sector into a spin request and gives sector types their names. The press goes
 * from the sector to its Fortune and on to the FortuneView beside it; if either is absent, nothing
 * happens.
 */
#include "minigames/fortune/fortune_sector.h"

#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "minigames/fortune/fortune.h"
#include "minigames/fortune/fortune_view.h"

// The settings parser compares against these names, so changing one also changes what the settings
// file must contain.
const char* SectorTypeName(FortuneSector::SectorType type) {
    switch (type) {
        case FortuneSector::SectorType::Coins: return "Coins";
        case FortuneSector::SectorType::Magnet: return "Magnet";
        case FortuneSector::SectorType::Turbo: return "Turbo";
        case FortuneSector::SectorType::TripleRockets: return "TripleRockets";
        case FortuneSector::SectorType::Revive: return "Revive";
    }
    return "Coins";
}

void FortuneSector::Awake() {
    if (!fortune) fortune = gameObject().GetComponentInParent<Fortune>();
    if (!fortune) fortune = world().FindObjectOfType<Fortune>(true);
}

void FortuneSector::OnPress() {
    if (Fortune* f = fortune.Get())
        if (FortuneView* view = f->gameObject().GetComponent<FortuneView>()) view->FakeSpin();
}
