#pragma once
#include <string>

#include "engine/core/event.h"

// The settings window's model.
class SettingsWindowModel {
public:
    // The player picked a language; localised labels refresh themselves.
    static inline engine::Event<> changeLanguage;
    // The language code last picked.
    static inline std::string currentLanguage;
};
