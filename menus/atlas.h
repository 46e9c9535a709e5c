#pragma once
// The friends' picture atlases. Nothing fills them in this game: only the atlas event the mail
// box listens to, and the lists it logs.
#include <string>
#include <vector>

#include "engine/core/event.h"

class Atlas {
public:
    // Raised when the friends' pictures are packed (never, without a social login).
    static inline engine::Event<> loadAtlass;
    static inline std::vector<std::string> atlasesCircle;
};
