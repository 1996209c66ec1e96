#include "soap/SoapManager.h"

#include "shell/UI_SettingController.h"
#include "soap/Cutter.h"
#include "soap/GameController.h"

void SoapManager::SpawnSoap(int /*soapIndex*/) {
    while (transform().childCount() > 0) {
        cb::GameObject& old = transform().child(0)->gameObject();
        old.transform().setParent(nullptr);
        world().destroy(old);
    }
    if (soapTemplates.empty()) {
        cb::logLine("SoapManager: no soap templates to spawn");
        return;
    }
    const int i = world().random().range(0, int(soapTemplates.size()));
    world().instantiate(soapTemplates[size_t(i)], cb::Vec3(0), cb::Quat(1, 0, 0, 0), &transform());
}

void SoapManager::SetLevelComplete() {
    if (gameController) gameController->SetLevelComplete();
    if (itemFoundSound && UI_SettingController::IsSoundOnn) itemFoundSound->play();
}

bool SoapManager::BarStarted() const {
    const Cutter* cutter = gameObject().getComponentInChildren<Cutter>();
    return cutter && cutter->Started() && cutter->currentStage <= cutter->lastStage();
}
