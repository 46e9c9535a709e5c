#include "core/config/config.h"
#include "world/level/endless_ais.h"
#include "world/level/scraps_dynamic_settings.h"

EndlessAIs EndlessAIs::Load() { return Config::Load<EndlessAIs>(kResourceName); }

ScrapsDynamicSettings ScrapsDynamicSettings::Load() {
    return Config::Load<ScrapsDynamicSettings>(kResourceName);
}
