/*
 * Loads the endless enemy table and the debris settings, each by its own resource name, and brings
 * them into range before a caller gets them.
 */
#include "core/config/config.h"
#include "world/level/endless_ais.h"
#include "world/level/level_ranges.h"
#include "world/level/scraps_dynamic_settings.h"

EndlessAIs EndlessAIs::Load() {
    EndlessAIs table = Config::Load<EndlessAIs>(kResourceName);
    level_ranges::Apply(table, kResourceName);
    return table;
}

ScrapsDynamicSettings ScrapsDynamicSettings::Load() {
    ScrapsDynamicSettings settings = Config::Load<ScrapsDynamicSettings>(kResourceName);
    level_ranges::Apply(settings, kResourceName);
    return settings;
}
