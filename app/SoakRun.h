#pragma once
// A headless soak: the real program played by SoakPlayer for the frames asked (--frames), the
// report written by SoakReport. A quit is followed by a fresh launch on the same preference
// file, as a player would start the game again; each launch draws its own ad fill rate unless
// the command line fixes one. With --scene the run keeps to that scene (see SoakPlayer). The
// report also holds every change of the stored preferences (see PrefsLedger).
#include "app/AppOptions.h"

namespace cb {

// Returns the process exit code: success when the report judged the run sound.
int runSoak(const AppOptions& options);

} // namespace cb
