#pragma once
// The home button every toy scene carries: top left, it returns to the toy collection "Main"
// behind the progress overlay. Call from a toy scene's builder.
namespace cb {

class World;

void addToyHomeButton(World& world);

} // namespace cb
