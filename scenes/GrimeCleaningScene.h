#pragma once
namespace cb {
class World;
// "GrimeCleaning": a grimy enamel panel scrubbed clean with a sponge; then play again.
void buildGrimeCleaningScene(World& world);
} // namespace cb
