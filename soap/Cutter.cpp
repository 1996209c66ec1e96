#include "soap/Cutter.h"

#include "platform/slicing.h"
#include "soap/GameController.h"
#include "soap/KnifeControl.h"
#include "soap/SoapManager.h"

namespace {

// Room left between a standing cell's box and the cut face under it: more than the physics'
// contact threshold on either side, so a frozen cell does not touch the bar below it (a
// kinematic box on a triangle mesh costs the physics a narrow-phase test every step). Cells
// still touch their neighbours, box on box, so a released cell tumbles off them.
constexpr float kCellBoxLift = 0.03f;

// A standing cell: a box around its own piece of the bar, its floor just lifted, and a
// frozen body.
void freeze(cb::GameObject& cell) {
    const cb::MeshFilter* filter = cell.getComponent<cb::MeshFilter>();
    auto& box = cell.addComponent<cb::BoxCollider>();
    if (filter && filter->sharedMesh) {
        const cb::Bounds& piece = filter->sharedMesh->bounds();
        const float lift = std::min(kCellBoxLift, piece.size().y / 2);
        box.setCenter(piece.center() + cb::Vec3(0, lift / 2, 0));
        box.setSize(glm::max(piece.size() - cb::Vec3(0, lift, 0), cb::Vec3(0.01f)));
    }
    cell.addComponent<cb::Rigidbody>().setIsKinematic(true);
}

void putUnder(cb::GameObject& piece, cb::Transform& parent) { piece.transform().setParent(&parent, true); }

} // namespace

void Cutter::onStart() {
    first = true;
    knife = world().findObjectOfType<KnifeControl>();
    renderer = getComponent<cb::MeshRenderer>();
    filter = getComponent<cb::MeshFilter>();
    meshCol = getComponent<cb::MeshCollider>();
    if (!renderer || !filter || !toDestroyParent || !finalPartsParent) {
        cb::logLine("Cutter on \"" + gameObject().name() + "\" lacks its mesh or its parents");
        return;
    }
    initialBounds = renderer->bounds();
    buildPlanes();
    GetSlice(0);
}

void Cutter::buildPlanes() {
    const cb::Vec3 p = transform().position();
    const cb::Vec3 s = initialBounds.size();
    const cb::Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    for (int i = 1; i < xSlices; ++i)
        xSlicingPlanes.push_back({p - right * s.x / 2.0f + right * (s.x / float(xSlices)) * float(i), right});
    for (int i = 1; i < ySlices; ++i)
        ySlicingPlanes.push_back({p + up * s.y / 2.0f - up * (s.y / float(ySlices)) * float(i), -up});
    for (int i = 1; i < zSlices; ++i)
        zSlicingPlanes.push_back({p - forward * s.z / 2.0f + forward * (s.z / float(zSlices)) * float(i), forward});
}

float Cutter::stageHeight() const { return initialBounds.size().y / float(std::max(ySlices, 1)); }

void Cutter::GetSlice(int k) {
    if (k >= int(ySlicingPlanes.size())) {
        // The last stage: what is left of the bar is the slab.
        if (meshCol) meshCol->setEnabled(false);
        renderer->setEnabled(false);
        startSequence(Dice(gameObject()), "Dice");
        return;
    }
    const cPlane& plane = ySlicingPlanes[size_t(k)];
    std::optional<cb::SlicedHull> cut = cb::slice(gameObject(), plane.position, plane.normal, crossSectionMat);
    if (!cut) {
        // A plane that misses the bar would leave the game waiting for ever: skip the layer.
        cb::logLine("Cutter: layer " + std::to_string(k) + " of \"" + gameObject().name() + "\" does not cut the bar");
        ++currentStage;
        GetSlice(currentStage);
        return;
    }
    cb::GameObject& slab = cut->createBackHull(gameObject(), crossSectionMat);
    cb::GameObject& rest = cut->createFrontHull(gameObject(), crossSectionMat);
    const cb::ConstMeshPtr drawn = filter->sharedMesh;
    filter->sharedMesh = cut->frontMesh();
    // The bar draws its new cut face too, with the hull's materials.
    renderer->setSharedMaterials(rest.getComponent<cb::MeshRenderer>()->sharedMaterials());
    if (meshCol) cutCollider(plane, drawn, *cut);
    world().destroyImmediate(rest);
    startSequence(Dice(slab), "Dice");
}

// A collider holding the drawn mesh takes the rest of the bar as drawn. One holding a
// coarse mesh of its own (cheaper for the physics to rebuild and to touch) has that mesh cut
// by the same plane; when the plane misses it, it is either wholly below the plane and
// stays, or wholly above and goes.
void Cutter::cutCollider(const cPlane& plane, const cb::ConstMeshPtr& drawn, const cb::SlicedHull& cut) {
    const cb::ConstMeshPtr& own = meshCol->sharedMesh();
    if (!own || own == drawn) {
        meshCol->setSharedMesh(cut.frontMesh());
        return;
    }
    std::optional<cb::MeshSlice> rest = cb::slice(transform(), *own, plane.position, plane.normal);
    if (rest) {
        meshCol->setSharedMesh(std::make_shared<cb::Mesh>(std::move(rest->frontHull)));
        return;
    }
    const cb::Vec3 centre = transform().transformPoint(own->bounds().center());
    if (glm::dot(centre - plane.position, plane.normal) < 0) meshCol->setEnabled(false);
}

cb::Sequence Cutter::Dice(cb::Ref<cb::GameObject> slab) {
    const cb::MaterialPtr m = justOneTime ? firstLayerMaterial : crossSectionMat;
    co_await cb::nextFrame();
    if (!slab) co_return;

    cb::GameObject* piece = slab.get();
    bool cut = false;
    for (const cPlane& plane : xSlicingPlanes) {
        std::optional<cb::SlicedHull> hulls = cb::slice(*piece, plane.position, plane.normal, m);
        if (!hulls) continue;
        cb::GameObject& front = hulls->createFrontHull(*piece, m);
        cb::GameObject& back = hulls->createBackHull(*piece, m);
        putUnder(front, *toDestroyParent);
        putUnder(back, *toDestroyParent);
        if (piece != &gameObject()) world().destroyImmediate(*piece);
        piece = &front;
        cut = true;
    }
    // A slab no plane crossed is one strip of its own, not a piece left lying about.
    if (!cut) putUnder(piece == &gameObject() ? copyOfBar() : *piece, *toDestroyParent);

    if (zSlices <= 1) {
        freezeCells(*toDestroyParent);
        setUpKnife();
        co_return;
    }
    co_await cb::nextFrame();
    destroyPending();

    const std::vector<cb::Transform*> strips = toDestroyParent->children();
    for (cb::Transform* strip : strips) {
        diceStrip(strip->gameObject(), m);
        co_await cb::nextFrame();
    }
    destroyPending();
    freezeCells(*finalPartsParent);
    setUpKnife();
}

// Every z plane that crosses the strip cuts a cell off its back; what is left after the last
// one is the strip's last cell. A strip no plane crossed is itself a cell.
void Cutter::diceStrip(cb::GameObject& strip, const cb::MaterialPtr& m) {
    cb::GameObject* piece = &strip;
    for (const cPlane& plane : zSlicingPlanes) {
        std::optional<cb::SlicedHull> hulls = cb::slice(*piece, plane.position, plane.normal, m);
        if (!hulls) continue;
        putUnder(hulls->createBackHull(*piece, m), *finalPartsParent);
        cb::GameObject& front = hulls->createFrontHull(*piece, m);
        front.setActive(false); // a piece in the making is neither drawn nor hit
        toDestroy.emplace_back(*piece);
        piece = &front;
    }
    if (piece != &strip) strip.setActive(false); // its cells stand in its place from now on
    piece->setActive(true);
    putUnder(*piece, *finalPartsParent);
}

cb::GameObject& Cutter::copyOfBar() {
    cb::GameObject& copy = world().createObject(gameObject().name() + " piece");
    copy.transform().setPosition(transform().position());
    copy.transform().setRotation(transform().rotation());
    copy.transform().setLocalScale(transform().lossyScale());
    copy.addComponent<cb::MeshFilter>().sharedMesh = filter->sharedMesh;
    copy.addComponent<cb::MeshRenderer>().setSharedMaterials(renderer->sharedMaterials());
    return copy;
}

cb::Transform& Cutter::stageCells() const { return zSlices <= 1 ? *toDestroyParent : *finalPartsParent; }

void Cutter::destroyPending() {
    for (const cb::Ref<cb::GameObject>& piece : toDestroy)
        if (piece && piece.get() != &gameObject()) world().destroyImmediate(*piece);
    toDestroy.clear();
}

void Cutter::freezeCells(cb::Transform& parent) {
    for (cb::Transform* cell : parent.children()) freeze(cell->gameObject());
    dicedCells_ = parent.childCount();
}

void Cutter::setUpKnife() {
    justOneTime = false;
    canCut = true;
    if (!knife) return;
    knife->SetStageCells(stageCells());
    if (!first) return;
    first = false;
    if (currentStage == 0 && !ySlicingPlanes.empty()) {
        const float y0 = ySlicingPlanes[0].position.y;
        knife->CanCut(y0 + (renderer->bounds().size().y / float(ySlices)) * 0.5f);
    } else {
        knife->CanCut(initialBounds.max.y - stageHeight() * (float(currentStage) + 0.5f));
    }
}

bool Cutter::Started() const {
    if (currentStage > 0) return true;
    if (!finalPartsParent || !toDestroyParent) return false;
    if (stageCells().childCount() < dicedCells_) return true;
    for (cb::Transform* cell : stageCells().children()) {
        const cb::Rigidbody* body = cell->gameObject().getComponent<cb::Rigidbody>();
        if (body && !body->isKinematic()) return true;
    }
    return false;
}

void Cutter::CheckStage() {
    if (!canCut) return;
    const int c = stageCells().childCount();
    const bool finished = currentStage < lastStage() ? c < 7 : c <= 11;
    if (!finished) return;
    canCut = false;
    clearCells();
    nextStage();
}

void Cutter::clearCells() {
    while (stageCells().childCount() > 0) {
        cb::GameObject& cell = stageCells().child(0)->gameObject();
        cell.transform().setParent(nullptr);
        world().destroy(cell);
    }
}

void Cutter::nextStage() {
    ++currentStage;
    if (currentStage > lastStage()) {
        finishLevel();
        return;
    }
    GetSlice(currentStage);
    if (knife && !ySlicingPlanes.empty())
        knife->targetY = ySlicingPlanes[0].position.y - stageHeight() * float(currentStage) + stageHeight() * 0.5f;
}

void Cutter::finishLevel() {
    if (knife) knife->CantCut();
    if (toReveal) startSequence(Reveal(), "Reveal");
    cb::Transform* root = transform().parent();
    SoapManager* manager = root && root->parent() ? root->parent()->gameObject().getComponent<SoapManager>() : nullptr;
    if (manager) manager->SetLevelComplete();
}

cb::Sequence Cutter::Reveal() {
    cb::Transform& item = toReveal->transform();
    const cb::Camera* camera = cb::Camera::main(world());
    const cb::Vec3 towardsCamera =
        camera ? glm::normalize(camera->transform().position() - item.position()) : cb::Vec3(0, 0, -1);
    const cb::Vec3 target = item.position() + towardsCamera * 8.0f;
    while (toReveal) {
        item.rotate(cb::Vec3(0, 1, 0), -90.0f * float(world().time().deltaTime));
        item.setPosition(item.position() + (target - item.position()) * 0.2f);
        co_await cb::nextFrame();
    }
}
