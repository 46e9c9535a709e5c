#pragma once
// The HUD scene's container of the control panel and the booster panel.
#include "engine/core/handle.h"
#include "engine/object/component.h"

class IGUIControllsMessenger;
class IGUIBoosterPanel;

class IGUIContainer : public engine::Component {
public:
    engine::Handle<IGUIControllsMessenger> interface_Controls;
    engine::Handle<IGUIBoosterPanel> interface_Boosters;
};
