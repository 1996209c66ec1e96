#pragma once
// The frame every toy scene stands in: its camera, the tinted background, its sound
// libraries and the way home. A toy's scene builder makes the kit first, then its own
// pieces:
//
//     void buildBubbleWrapScene(World& world) {
//         addToyKit(world, {.camera = CameraPreset::board(6.5f), .sounds = {"pop", "click"}});
//         ... the toy's own objects ...
//     }
//
// What every toy scene gets from it:
// - "Main Camera", tagged "MainCamera", from a preset: `board` (orthographic, a flat toy seen
//   face on in the plane z = 0), `boardFit` (the same, sized to the screen), `table` (perspective, looking down at a 3D toy on a table
//   around the origin) or `tableFit` (the same, as wide on every portrait screen as on 9:16).
// - "Background": the shell's tinted plane, far behind the toy and facing the camera.
// - The sound libraries "SoundManager" and "SoundManager_vesk", filled by name from the
//   game's sound kit, for the names given.
// - The home button (top left), served by a UISelection without a rating bar: back to the
//   toy box "Main" behind the progress overlay. The back key does what it does.
// - Room for the settings overlay that "mainScreen" carries into the scene it opens (its
//   gear top right, its dialog's home button back to "mainScreen"); the kit's pieces stay
//   below it.
//
// Main thread, inside a scene builder.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/base/Math.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/resources/Mesh.h"

class BackgroundManager;
class SoundManager;
class SoundManager_vesk;
class UISelection;

namespace cb {

class Camera;
class GameObject;
class Material;
class Mesh;
class Transform;
class World;
struct MaterialLook;

struct CameraPreset {
    bool orthographic = true;
    float size = 7.0f; // orthographic: half the view's height in world units; else the vertical field of view
    Vec3 position{0, 0, -10};
    Vec3 target{0, 0, 0};
    Vec2 fitSize{0}; // board cameras: a toy of this size is kept inside every screen (BoardCameraFit)
    bool keepWidth = false; // table cameras: the field of view widens on screens narrower than 9:16 (TableCameraFit)

    // A flat toy in the plane z = 0, seen face on: `halfHeight` world units above and below
    // `centre` fill the screen's height.
    static CameraPreset board(float halfHeight, Vec2 centre = Vec2(0));
    // A flat toy of `size` world units around `centre`, kept across the screen's width less
    // its margins and clear of the home button and the banner on every portrait screen.
    static CameraPreset boardFit(Vec2 size, Vec2 centre = Vec2(0));
    // A toy on a table around `target`, seen from `eye` (above and in front of it).
    static CameraPreset table(Vec3 eye = {0, 7, -8}, Vec3 target = {0, 0, 0}, float fieldOfView = 50);
    // A table camera that shows on every portrait screen, up to 20:9, the width it shows on 9:16
    // (`fieldOfView` is the vertical one there and on wider screens).
    static CameraPreset tableFit(Vec3 eye = {0, 7, -8}, Vec3 target = {0, 0, 0}, float fieldOfView = 50);
};

struct ToyKitOptions {
    CameraPreset camera = CameraPreset::board(7);
    Color clearColor = Color::fromHex(0xfdf1f6); // seen only where the background does not reach
    bool background = true;                      // the tinted plane behind the toy
    std::vector<std::string> sounds;             // SoundManager's clips, by kit name; none: no SoundManager
    std::vector<std::string> veskSounds;         // SoundManager_vesk's clips; none (and no random ones): none
    std::vector<std::string> veskRandomSounds;   // SoundManager_vesk's popoPitClipslist
};

// What the kit made, for the toy to tune; a piece that was not asked for is empty.
struct ToyKit {
    Ref<Camera> camera;
    Ref<BackgroundManager> background;
    Ref<SoundManager> sounds;
    Ref<SoundManager_vesk> veskSounds;
    Ref<UISelection> home;
};

ToyKit addToyKit(World& world, const ToyKitOptions& options = {});

// A lit material of `color` with a material's sheen (ArtPalette's looks: silicone, wood, ...).
std::shared_ptr<Material> lookMaterial(const std::string& name, Color color, const MaterialLook& look);
// A mesh object under `parent` (none: the scene's root) drawn in lookMaterial(name, color, look),
// at `position` (local) turned by `euler`.
GameObject& addLookPart(World& world, const std::string& name, Transform* parent, ConstMeshPtr mesh, Color color,
                        const MaterialLook& look, Vec3 position = Vec3(0), Vec3 euler = Vec3(0));

} // namespace cb
