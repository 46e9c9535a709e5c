#pragma once

// Lets the saved state's starting data read the catalogue (ShopManager) and set its run-time
// starting gun. Called once at start-up, before the saved state is first used.
void InstallShopStartingCatalogue();
