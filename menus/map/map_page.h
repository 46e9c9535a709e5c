#pragma once
#include "menus/hub/hub_pages.h"

// Fills the hub's map page: the drawn map with its level points, road and day counter, the level
// cards and photos, the missions panel, the video buttons and the follow-us panel.
HubPageHooks BuildMapPage(HubPageContext& page);
