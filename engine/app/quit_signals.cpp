/*
 * Turns quit signals into a flag that ordinary code polls, so the handler itself does next to
 * nothing.
 */
#include "engine/app/quit_signals.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace engine {
namespace {

volatile std::sig_atomic_t g_signalled = 0;

extern "C" void OnQuitSignal(int signal) {
    // _Exit skips destructors and atexit handlers, which can't be relied on inside a signal
    // handler; SIGINT (2) gives exit status 130.
    if (g_signalled) std::_Exit(128 + signal);  // asked twice: the quit path is stuck, leave now
    g_signalled = 1;
}

}  // namespace

void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool QuitSignalReceived() { return g_signalled != 0; }

void ClearQuitSignal() { g_signalled = 0; }

}  // namespace engine
