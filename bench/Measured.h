#pragma once
// The measured piece of a benchmark, in a function of its own so that callgrind can count it
// alone: `valgrind --tool=callgrind --toggle-collect='*benchmeasure::region*'` collects only
// while inside it, and the calls to it in the output give the count (see
// bench/scripted/callgrind_counts.py). Work outside it (building scenes, settling) is not counted.
namespace benchmeasure {

template <class Work> [[gnu::noinline]] void region(Work&& work) { work(); }

} // namespace benchmeasure
