/*
 * Switches a garage car's upgrade parts so that each kind shows a single level, taken from the
 * caller or from saved progress.
 */
#include "menus/garage/garage_car_model.h"

#include "core/progress/progress.h"
#include "engine/object/game_object.h"

void GarageCarModel::SetUpgrade(const std::string& kind, int level) {
    // Noted before the search, so shownLevel gives the requested level even for a kind without
    // parts.
    shown_[kind] = level;
    auto it = parts.find(kind);
    if (it == parts.end()) return;
    // The highest drawn level at or below the wanted one is shown (level 0: the bare car).
    int best = 0;
    // With parts drawn for levels 1 and 3, a request for 2 shows level 1, and a request for 0
    // shows neither.
    for (const Part& p : it->second)
        if (p.level <= level && p.level > best) best = p.level;
    for (Part& p : it->second)
        if (p.object) p.object->SetActive(p.level == best);
}

int GarageCarModel::shownLevel(const std::string& kind) const {
    auto it = shown_.find(kind);
    return it == shown_.end() ? 0 : it->second;
}

void GarageCarModel::ShowSavedLevels() {
    // carNumber is -1 until the builder sets it, and GetCar must not be asked for such a number.
    if (carNumber < 0 || carNumber >= Progress::kCarCount) return;
    const auto& car = Progress::GetCar(carNumber);
    SetUpgrade("Armor", car.armorActLev);
    SetUpgrade("Launcher", car.launcherActLev);
    SetUpgrade("Reloader", car.rechargerActLev);
    SetUpgrade("Ram", car.ramActLev);
    SetUpgrade("Wheels", car.wheelsActLev);
}
