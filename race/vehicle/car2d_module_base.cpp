/*
 * Stores each flag before its hook runs, so the hook already reads the new value.
 */
#include "race/vehicle/car2d_module_base.h"

void Car2DModuleBase::moduleEnabled(bool value) {
    bool was = _enabled;
    _enabled = value;
    if (value && !was) onModuleEnable();
}

void Car2DModuleBase::moduleInited(bool value) {
    bool was = _inited;
    _inited = value;
    if (value && !was) onModuleInited();
}
