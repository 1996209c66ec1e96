/*
 * Registers with a canvas and keeps four running totals, which signed counts over rectangles move
 * up and down.
 */
#include "platform/painting/ChannelCounter.h"

#include "platform/engine/resources/Image.h"
#include "platform/painting/PaintCanvas.h"

namespace cb {

void ChannelCounter::onCreate() {
    if (!canvas) canvas = getComponent<PaintCanvas>();
    if (PaintCanvas* counted = canvas.get()) counted->addCounter(*this);
}

void ChannelCounter::onDestroy() {
    if (PaintCanvas* counted = canvas.get()) counted->removeCounter(*this);
}

void ChannelCounter::recount(const Image& image) {
    counts_ = {0, 0, 0, 0};
    countRect(image, {0, 0}, {image.width(), image.height()}, 1);
}

// The rectangle must already lie inside the image, since nothing is clipped here, and a texel is
// read as four bytes.
void ChannelCounter::countRect(const Image& image, IVec2 origin, IVec2 size, int sign) {
    const uint8_t* bytes = image.bytes().data();
    std::array<int, 4> found{0, 0, 0, 0};
    for (int y = origin.y; y < origin.y + size.y; ++y) {
        const uint8_t* texel = bytes + (size_t(y) * size_t(image.width()) + size_t(origin.x)) * 4;
        // A byte of 128 counts and one of 127 does not.
        for (int x = 0; x < size.x; ++x, texel += 4)
            for (size_t c = 0; c < 4; ++c) found[c] += texel[c] > 127;
    }
    for (size_t c = 0; c < 4; ++c) counts_[c] += sign * found[c];
}

} // namespace cb
