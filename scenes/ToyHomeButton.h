#pragma once
// The home button every toy scene carries (part of the toy kit, scenes/ToyKit.h): top left,
// served by a UISelection without a rating bar, it returns to the toy box "Main" behind the
// progress overlay; the back key does the same. A game opened straight from the hub (a hub
// tile such as the soap game) returns to the hub instead, the way the settings overlay's home
// button does. Call from a toy scene's builder.
class UISelection;

namespace cb {

class World;

UISelection& addToyHomeButton(World& world);

} // namespace cb
