// The GameMan board's settings: any text is read or refused, and a read board can be played: a
// shape or more with finite weights, four coin counts and counts within their limits.
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "minigames/gameman/game_man_pattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    std::string error;
    auto board = GameManPatternManager::Parse(fuzz::Text(data, size), &error);
    if (!board) return 0;
    fuzz::Check(!board->patternElements.empty(), "a board has a shape");
    for (const auto& e : board->patternElements)
        fuzz::Check(std::isfinite(e.percentOfAppear) && e.percentOfAppear >= 0,
                    "a shape's weight is a number");
    fuzz::Check(board->countsOfCoins.size() == 4, "four coin counts");
    fuzz::Check(board->countOfPatterns >= 0 && board->attempts >= 1, "counts within their limits");
    return 0;
}
