#pragma once
// The office's development keys: the number keys 1 to 7 start the cooldown of the catalogue's
// suit 1 to 7 (development mode only).
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"

class OfficeSuitContainer;
class SuitSkillTimeManager;

class OfficeSuitSkillController : public engine::Component {
public:
    std::vector<engine::Handle<OfficeSuitContainer>> _suitContainers;
    engine::Handle<SuitSkillTimeManager> _suitSkillTimeManager;
    int _indexes[7] = {};

    void Init(const std::vector<engine::Handle<OfficeSuitContainer>>& containers);
    void Update() override;
    void SetSuitSkillIndex(int index, int value);
    void OnTimerActivated() {}
};
