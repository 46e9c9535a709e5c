/*
 * Prints trace lines to stdout while a process-wide switch is on, stamped with the current world's
 * clock, or 0.00 when there is no world.
 */
#include "engine/app/trace.h"

#include <cstdio>

#include "engine/scene/world.h"

namespace engine {
namespace {
bool g_trace = false;
}

void Trace::Enable(bool on) { g_trace = on; }
bool Trace::Enabled() { return g_trace; }

void Trace::Line(const std::string& kind, const std::string& text) {
    if (!g_trace) return;
    World* w = World::CurrentOrNull();
    double seconds = w ? w->clock().realtimeSinceStartup : 0.0;
    std::printf("%.2f %s %s\n", seconds, kind.c_str(), text.c_str());
    // Flushed per line, so a reader on a pipe sees it at once.
    std::fflush(stdout);
}

}  // namespace engine
