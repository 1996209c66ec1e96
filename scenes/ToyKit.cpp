/*
 * Builds the shared frame of a toy scene from its options, and the materials and parts that toys
 * add to it. The camera comes first and is fitted to the screen at once, because the background is
 * placed and sized from the camera's final view. Sound managers follow only if clips are named,
 * and the home button comes last. The presets are plain data until addCamera() reads them.
 */
#include "scenes/ToyKit.h"

#include "platform/engine.h"
#include "assets/art/ArtPalette.h"
#include "platform/engine/render/Material.h"
#include "scenes/BoardCameraFit.h"
#include "scenes/TableCameraFit.h"
#include "scenes/ToyHomeButton.h"
#include "shell/BackgroundManager.h"
#include "shell/ShellTemplates.h"
#include "shell/UISelection.h"
#include "sound/SoundLibraries.h"
#include "sound/SoundManager.h"
#include "sound/SoundManager_vesk.h"

namespace cb {

namespace {

// Far enough behind any toy, well inside the camera's far plane.
constexpr float kBackgroundDistance = 50;

// Fitted at once, so the rest of the kit sees the fitted view, and then whenever the screen changes.
void fitToScreen(World& world, Camera& camera, const CameraPreset& preset) {
    const Vec2 centre(preset.target);
    const BoardFrame frame = fitBoard(preset.fitSize, centre, Vec2(world.screenSize()));
    camera.orthographicSize = frame.halfHeight;
    // The fit chooses the height, while x follows the target and the depth stays the preset's. The
    // camera is moved without being turned again, so a board preset still looks straight along z.
    camera.transform().setPosition({centre.x, frame.cameraY, preset.position.z});
    BoardCameraFit& fit = camera.gameObject().addComponent<BoardCameraFit>();
    fit.size = preset.fitSize;
    fit.centre = centre;
}

// Widened at once, so the background is sized for the fitted view, and then whenever the screen changes.
void keepTableWidth(World& world, Camera& camera, float fieldOfView) {
    const Vec2 screen(world.screenSize());
    // The floor of 1 keeps a screen of zero height from dividing by zero.
    camera.fieldOfView = TableCameraFit::fittedFieldOfView(fieldOfView, screen.x / std::max(screen.y, 1.0f));
    // The component gets the preset's angle, not the one just widened, so later fits start from
    // the same base instead of widening twice.
    camera.gameObject().addComponent<TableCameraFit>().fieldOfView = fieldOfView;
}

Camera& addCamera(World& world, const CameraPreset& preset, Color clearColor) {
    GameObject& object = world.createObject("Main Camera");
    object.setTag("MainCamera");
    object.transform().setPosition(preset.position);
    // With the target at the eye there is no direction to look in, so the default rotation stays.
    if (preset.target != preset.position) object.transform().lookAt(preset.target);
    Camera& camera = object.addComponent<Camera>();
    camera.orthographic = preset.orthographic;
    if (preset.orthographic)
        camera.orthographicSize = preset.size;
    else
        camera.fieldOfView = preset.size;
    camera.backgroundColor = clearColor;
    // A zero fitSize means no fitting; otherwise this replaces the orthographic size and position
    // set above.
    if (preset.fitSize != Vec2(0)) fitToScreen(world, camera, preset);
    if (!preset.orthographic && preset.keepWidth) keepTableWidth(world, camera, preset.size);
    return camera;
}

// The tinted plane, square to the camera's view and large enough to fill it at its distance.
BackgroundManager& addTint(World& world, const Camera& camera) {
    const Transform& eye = camera.transform();
    // Half the view's height at the plane. An orthographic view has the same height at any
    // distance; a perspective one grows with it: 60 degrees gives 50 * tan(30), about 28.9, and so
    // a plane about 144 units wide.
    const float halfHeight = camera.orthographic
                                 ? camera.orthographicSize
                                 : kBackgroundDistance * std::tan(glm::radians(camera.fieldOfView) / 2);
    BackgroundOptions options;
    options.position = eye.position() + eye.forward() * kBackgroundDistance;
    options.size = Vec2(halfHeight * 2 * 2.5f); // beyond the widest tablet and the tallest phone
    BackgroundManager& background = addBackground(world, options);
    Transform& plane = background.transform();
    // The camera's rotation goes on the left, so the turn the plane already has is kept and
    // carried into the camera's frame.
    plane.setRotation(eye.rotation() * plane.rotation());
    return background;
}

} // namespace

CameraPreset CameraPreset::board(float halfHeight, Vec2 centre) {
    return {.orthographic = true, .size = halfHeight, .position = Vec3(centre, -10), .target = Vec3(centre, 0)};
}

// Each call makes a new material, so tuning one part's look leaves the others alone.
std::shared_ptr<Material> lookMaterial(const std::string& name, Color color, const MaterialLook& look) {
    auto material = std::make_shared<Material>(name);
    material->setColor(color);
    material->setFloat("_Glossiness", look.glossiness);
    material->setFloat("_Specular", look.specular);
    material->setFloat("_Rim", look.rim);
    return material;
}

CameraPreset CameraPreset::boardFit(Vec2 size, Vec2 centre) {
    // The 9:16 size is only a starting value; fitSize makes addCamera() fit again to the real
    // screen.
    CameraPreset preset = board(fitBoard(size, centre, Vec2(9, 16)).halfHeight, centre);
    preset.fitSize = size;
    return preset;
}

CameraPreset CameraPreset::table(Vec3 eye, Vec3 target, float fieldOfView) {
    return {.orthographic = false, .size = fieldOfView, .position = eye, .target = target};
}

CameraPreset CameraPreset::tableFit(Vec3 eye, Vec3 target, float fieldOfView) {
    CameraPreset preset = table(eye, target, fieldOfView);
    preset.keepWidth = true;
    return preset;
}

ToyKit addToyKit(World& world, const ToyKitOptions& options) {
    ToyKit kit;
    Camera& camera = addCamera(world, options.camera, options.clearColor);
    kit.camera = camera;
    if (options.background) kit.background = addTint(world, camera);
    if (!options.sounds.empty()) kit.sounds = addSoundManager(world, options.sounds);
    // Either list alone is enough to need the manager.
    if (!options.veskSounds.empty() || !options.veskRandomSounds.empty())
        kit.veskSounds = addSoundManagerVesk(world, options.veskSounds, options.veskRandomSounds);
    kit.home = addToyHomeButton(world);
    return kit;
}

GameObject& addLookPart(World& world, const std::string& name, Transform* parent, ConstMeshPtr mesh, Color color,
                        const MaterialLook& look, Vec3 position, Vec3 euler) {
    // Position and angles are local, so they count from the parent. The name serves both the
    // object and its material.
    GameObject& part = world.createObject(name, parent);
    part.transform().setLocalPosition(position);
    part.transform().setLocalEulerAngles(euler);
    part.addComponent<MeshFilter>().sharedMesh = std::move(mesh);
    part.addComponent<MeshRenderer>().setSharedMaterial(lookMaterial(name, color, look));
    return part;
}

} // namespace cb
