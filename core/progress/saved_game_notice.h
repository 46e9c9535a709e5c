#pragma once
// The player hears once per run, in a short platform message in their language, when the saved
// game couldn't be used as it was: moved aside as unreadable, or played in memory because it can't
// be written. Returns the text shown (empty when there was nothing to say or it was said already).
#include <string>

std::string TellSavedGameOpening();
