/*
 * Turns number keys into suit cooldowns while the world is in development mode, and hooks itself
 * to the skill time manager's callback.
 */
#include "menus/office/office_suit_skill_controller.h"

#include <string>

#include "core/shop/shop_manager.h"
#include "core/shop/suit_skill_time_manager.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

// _suitSkillTimeManager has to be set before this call, because without a manager no callback is
// registered.
void OfficeSuitSkillController::Init(const std::vector<engine::Handle<OfficeSuitContainer>>& containers) {
    for (auto& c : containers) _suitContainers.push_back(c);
    if (auto* manager = _suitSkillTimeManager.Get()) manager->SetCallback([this] { OnTimerActivated(); });
}

void OfficeSuitSkillController::SetSuitSkillIndex(int index, int value) {
    if (index >= 0 && index < 7) _indexes[index] = value;
}

void OfficeSuitSkillController::Update() {
    if (!world().devMode()) return;
    auto* input = world().GetSystem<engine::Input>();
    auto* manager = _suitSkillTimeManager.Get();
    if (!input || !manager) return;
    const auto& suits = ShopManager::instance().suits;
    // Bounded by the catalogue as well as by 7: key "1" is k = 0, the first suit, and with three
    // suits key "4" does nothing.
    for (int k = 0; k < 7 && k < static_cast<int>(suits.size()); ++k)
        if (input->GetKeyDown(std::to_string(k + 1)))
            manager->SaveTimeForSuitSkill(suits[static_cast<size_t>(k)].name);
}
