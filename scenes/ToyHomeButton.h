#pragma once
// The home button every toy scene carries (part of the toy kit, scenes/ToyKit.h): top left,
// served by a UISelection without a rating bar, it returns to the toy box "Main" behind the
// progress overlay; the back key does the same. Call from a toy scene's builder.
class UISelection;

namespace cb {

class World;

UISelection& addToyHomeButton(World& world);

} // namespace cb
