#include "race/car/car_link.h"

namespace car_link {
namespace {
Hooks g_hooks;
TripleRocketState g_triple;
}  // namespace
Hooks& hooks() { return g_hooks; }
void ResetHooks() {
    g_hooks = Hooks{};
    g_triple = TripleRocketState{};
}
TripleRocketState& tripleRockets() { return g_triple; }
}  // namespace car_link
