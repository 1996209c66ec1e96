#pragma once
// Says so when a button leaves the game: each time the app opens an address (a store page, a
// web page), a pill near the bottom of the screen reads "Opening the store" or "Opening your
// browser", fades in, stays a moment and fades away, so a tap on such a button is answered
// in the game while the other app comes up. It never takes a touch.
#include <cstddef>
#include <string>

#include "platform/engine.h"

namespace cb::ui {
class CanvasGroup;
class Text;
} // namespace cb::ui

class AddressNotice : public cb::Component {
public:
    // The pill, shown and faded through its group, and its words.
    cb::Ref<cb::ui::CanvasGroup> Notice;
    cb::Ref<cb::ui::Text> Label;
    float shownSeconds = 2.0f; // fades included

    // The words for an address: where the player is being taken.
    static std::string noteFor(const std::string& url);

    void onStart() override;
    void onUpdate() override;

private:
    void show(const std::string& url);
    float alphaAt(float seconds) const;

    uint64_t seen_ = 0; // addresses opened before this notice last looked
    float age_ = 1e3f;  // seconds since it was shown
};
