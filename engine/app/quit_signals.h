#pragma once

namespace engine {

// SIGTERM, SIGINT and SIGHUP ask the game to quit: the frame loop sees the request and runs the
// ordinary quit path, which saves. A second signal while quitting ends the process at once.
void InstallQuitSignals();
bool QuitSignalReceived();
// Tests: forget a signal received earlier.
void ClearQuitSignal();

}  // namespace engine
