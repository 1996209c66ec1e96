#pragma once
// The soap bar's cutter: builds the bar's cutting planes, cuts the top layer off the bar
// and dices it into cells over a few frames, watches how many cells are left and moves to
// the next layer; after the last one the hidden item flies out and the level is complete.
//
// Scene structure: the bar (this object, with its mesh renderer, mesh filter and mesh
// collider, its pivot at the centre of its bounds) is a child of the soap template's root,
// which is a child of the SoapManager. The strip parent, the parts parent and the hidden
// item belong to the template; the children of the parts parent are the standing cells.
#include <algorithm>
#include <vector>

#include "platform/engine.h"
#include "soap/cPlane.h"

class KnifeControl;
namespace cb {
class SlicedHull;
}

class Cutter : public cb::Component {
public:
    int xSlices = 4; // columns per stage
    int ySlices = 3; // stages (layers); one or less: the whole bar is one stage
    int zSlices = 4; // rows per stage
    cb::MaterialPtr firstLayerMaterial; // cross-section of the cuts that dice the first stage
    cb::MaterialPtr crossSectionMat;    // every other cross-section
    cb::Ref<cb::Transform> toDestroyParent;  // the strips of the stage being diced
    cb::Ref<cb::Transform> finalPartsParent; // the cells of the current stage
    cb::Ref<cb::GameObject> toReveal;        // the hidden item

    cb::Ref<KnifeControl> knife;
    bool canCut = false;
    bool first = true;
    bool justOneTime = true;
    cb::Ref<cb::MeshRenderer> renderer;
    cb::Ref<cb::MeshFilter> filter;
    cb::Ref<cb::MeshCollider> meshCol;
    cb::Bounds initialBounds;
    std::vector<cPlane> xSlicingPlanes, ySlicingPlanes, zSlicingPlanes;
    std::vector<cb::Ref<cb::GameObject>> toDestroy;
    int currentStage = 0;

    void onStart() override;
    void onUpdate() override { CheckStage(); }

    // True once the player has released a cell of this bar or worked past its first stage.
    bool Started() const;
    int lastStage() const { return std::max(ySlices, 1) - 1; }

private:
    void buildPlanes();
    void GetSlice(int k);
    void cutCollider(const cPlane& plane, const cb::ConstMeshPtr& drawn, const cb::SlicedHull& cut);
    void CheckStage();
    void nextStage();
    float stageHeight() const;
    cb::Sequence Dice(cb::Ref<cb::GameObject> slab);
    void diceStrip(cb::GameObject& strip, const cb::MaterialPtr& m);
    void destroyPending();
    void freezeCells(cb::Transform& parent);
    void setUpKnife();
    void clearCells();
    cb::GameObject& copyOfBar();
    cb::Transform& stageCells() const;
    void finishLevel();
    cb::Sequence Reveal();

    int dicedCells_ = 0; // cells the current stage started with
};
