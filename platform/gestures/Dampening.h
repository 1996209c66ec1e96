#pragma once
// Frame-rate independent smoothing: the share of the remaining way that a smoothed value
// covers in a frame of `deltaTime` seconds. A negative dampening means no smoothing (1, the
// whole way at once); 0 never moves; larger values close the gap faster. Pure.
namespace cb {

float dampenFactor(float dampening, float deltaTime);

} // namespace cb
