/*
 * Looks up the localised word for a key; an unknown key is returned as it is.
 */
#include "core/game/screen_build.h"

#include "core/localization/localization_manager_drovik.h"

namespace screen_build {

std::string Word(const std::string& key) { return LocalizationManagerDrovik::LookUp(key).value_or(key); }

}  // namespace screen_build
