#pragma once
// Scene index 1, "AgeConsent": the age-consent dialog, asked once, and the quit confirmation
// that rises over it when the player cancels.
namespace cb {

class World;

void buildAgeConsentScene(World& world);

} // namespace cb
