/*
 * Plays the opening once, on start. The tweens are not waited for, so the coin is launched as the
 * lid begins to move. Sound, lid and coin are each optional, and without a coin template the
 * sequence ends after the lid.
 */
#include "soap/PresentBox.h"

#include "platform/tween.h"
#include "shell/UI_SettingController.h"

void PresentBox::onStart() { startSequence(Open(), "Open"); }

cb::Sequence PresentBox::Open() {
    co_await cb::waitSeconds(kOpenDelay);
    if (openSound && UI_SettingController::IsSoundOnn) openSound->play();
    if (lid) {
        cb::tween::localMove(*lid, lid->localPosition() + lidPop, 0.45);
        cb::tween::localRotate(*lid, {0, 0, 35}, 0.45);
    }
    if (!coinTemplate) co_return;
    // The spawn point is in the box's own space, and the coin becomes the box's child.
    cb::GameObject& coin = world().instantiate(coinTemplate, transform().transformPoint({0, 0.5f, 0}),
                                               cb::Quat(1, 0, 0, 0), &transform());
    if (auto* body = coin.getComponent<cb::Rigidbody2D>()) body->setVelocity(coinLaunch);
}
