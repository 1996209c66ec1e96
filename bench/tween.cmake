# Tweens: what 1,000 running position tweens cost one frame.
calmbox_bench(tween ${CMAKE_CURRENT_LIST_DIR}/tween/TweenBench.cpp DEPS tween)
