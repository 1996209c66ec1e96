#pragma once
// Process-wide values (a class's static switches, `Instance` registrations) must read as in a
// fresh process whenever a world is made, so that every test starts clean. A class that
// holds such values registers its reset once:
//
//   CB_PROCESS_VALUES_RESET(UI_SettingController, [] { UI_SettingController::IsSoundOnn = true; });
//
// and World's constructor calls resetProcessValues().
#include <functional>

namespace cb {

// Returns true so it can initialise a namespace-scope registration constant.
bool registerProcessValuesReset(std::function<void()> reset);
void resetProcessValues();

} // namespace cb

#define CB_PROCESS_VALUES_RESET(owner, fn) \
    [[maybe_unused]] static const bool cbProcessValuesReset_##owner = ::cb::registerProcessValuesReset(fn)
