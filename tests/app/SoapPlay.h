#pragma once
// What the soap run tests share: a stroke of the knife as a player makes it, and where a
// control stands on screen.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/ToyRun.h"

namespace cb::testing {

// From `knife` (the knife's rest on screen): up the screen (the knife lifts and moves behind
// the bar without cutting), then side to side while coming back down (cutting). Returns the
// first frame free after it.
inline int soapStroke(ToyRun& run, int frame, Point knife, Point screen, float climb = 0.6f) {
    Point p = knife;
    run.line(frame++, "down", p);
    for (int i = 0; i < 20; ++i) {
        p.y += climb / 20 * screen.y;
        run.line(frame++, "move", p);
    }
    for (int k = 0; k < 140; ++k) {
        p = {knife.x + 0.42f * screen.x * std::sin(float(k) * 0.15f), p.y - 0.003f * screen.y};
        run.line(frame++, "move", p);
    }
    run.line(frame, "up", p);
    return frame + 3;
}

// The screen point of the first active object named `name` in a dump; a failure where there
// is none.
inline Point screenOf(const nlohmann::json& dump, const std::string& name) {
    const nlohmann::json* o = ToyRun::find(dump, name, 0);
    if (!o) {
        ADD_FAILURE() << "no active \"" << name << "\"";
        return {};
    }
    return {(*o)["screenPosition"][0].get<float>(), (*o)["screenPosition"][1].get<float>()};
}

} // namespace cb::testing
