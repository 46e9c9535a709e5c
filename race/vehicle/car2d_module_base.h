#pragma once
#include "engine/object/component.h"

// Base of every vehicle module: a switched-on flag and a set-up flag, both false at creation.
// Each hook runs when its flag goes from false to true.
class Car2DModuleBase : public engine::Component {
public:
    bool moduleEnabled() const { return _enabled; }
    void moduleEnabled(bool value);
    bool moduleInited() const { return _inited; }
    void moduleInited(bool value);

protected:
    virtual void onModuleEnable() = 0;
    virtual void onModuleInited() = 0;

private:
    bool _enabled = false;
    bool _inited = false;
};
