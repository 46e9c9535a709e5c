/*
 * Holds the single hook set shared by callers of the header's inline wrappers.
 */
#include "race/car/car_link.h"

namespace car_link {
namespace {
Hooks g_hooks;
}  // namespace
Hooks& hooks() { return g_hooks; }
void ResetHooks() { g_hooks = Hooks{}; }
}  // namespace car_link
