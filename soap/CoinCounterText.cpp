/*
 * Copies GameController::COINS into the text component beside it, if there is one.
 */
#include "soap/CoinCounterText.h"

#include <string>

#include "platform/engine/ui/Text.h"
#include "soap/GameController.h"

void CoinCounterText::show() {
    if (cb::ui::Text* text = getComponent<cb::ui::Text>()) text->text = std::to_string(GameController::COINS);
}
