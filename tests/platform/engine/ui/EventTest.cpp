// Listeners bound and unbound while an event runs them, invokes nested in invokes, and the
// list growing under a running listener.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/engine/ui/Event.h"

using cb::ui::Event;

TEST(Event, ListenersRunInOrderAndARemovedOneRunsNoMore) {
    Event<int> event;
    std::vector<std::string> calls;
    event.addListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
    const uint64_t b = event.addListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
    // The id 0 stands for no listener, so a variable that starts at 0 can hold an id before
    // anything is bound.
    EXPECT_EQ(event.addListener({}), 0u) << "an empty function is ignored";
    event.invoke(1);
    event.removeListener(b);
    event.invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2"}));
}

TEST(Event, ChangesDuringAnInvokeTakeEffectFromTheNextOne) {
    Event<> event;
    std::vector<std::string> calls;
    uint64_t second = 0;
    // Captures second by reference, because its id is assigned only after this listener has been
    // bound.
    event.addListener([&] {
        calls.push_back("first");
        // Enough additions that the list must grow while this listener runs.
        for (int i = 0; i < 64; ++i) event.addListener([&calls] { calls.push_back("added"); });
        event.removeListener(second);
    });
    second = event.addListener([&] { calls.push_back("second"); });
    event.invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}))
        << "added ones wait, a removed one still runs in the invoke under way";
    calls.clear();
    // By now the first listener and the 64 added ones are bound; all must go, or the next invoke
    // would fill calls again.
    event.removeAllListeners();
    event.invoke();
    EXPECT_TRUE(calls.empty());
}

TEST(Event, AListenerMayUnbindItselfAndItsCapturesStayIntactWhileItRuns) {
    Event<> event;
    std::vector<std::string> calls;
    uint64_t self = 0;
    const std::string word(100, 'x'); // captured by value: it lives in the listener being unbound
    // A hundred characters are too long for a string's inline buffer, so the captured copy owns
    // heap memory. If unbinding destroyed the running listener, the push_back below would read
    // freed memory; the listener added in between could also reuse its slot.
    self = event.addListener([&, word] {
        event.removeListener(self);
        event.addListener([] {});
        calls.push_back(word);
    });
    event.invoke();
    event.invoke();
    // The second invoke adds nothing, which shows that the listener did unbind itself.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front(), word);
}

TEST(Event, ANestedInvokeSeesWhatWasBoundAndUnboundBeforeIt) {
    Event<int> event;
    std::vector<std::string> calls;
    uint64_t victim = 0;
    event.addListener([&](int depth) {
        calls.push_back("outer" + std::to_string(depth));
        // Stops the recursion: the nested invoke passes 1, so the outer listener only records
        // itself there.
        if (depth > 0) return;
        event.removeListener(victim);
        event.addListener([&](int d) { calls.push_back("late" + std::to_string(d)); });
        event.invoke(1);
    });
    victim = event.addListener([&](int d) { calls.push_back("victim" + std::to_string(d)); });
    event.invoke(0);
    // There is no "late0": the listener was added after the outer invoke had begun.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer0", "outer1", "late1", "victim0"}))
        << "the nested invoke skips the listener removed before it and runs the one added; the outer one runs "
           "its own list";
}

TEST(Event, ACopyKeepsTheBindingsAndIsIndependent) {
    Event<> original;
    int calls = 0;
    const uint64_t id = original.addListener([&] { ++calls; });
    Event<> copy = original;
    copy.invoke();
    original.removeListener(id);
    original.invoke();
    copy.invoke();
    // Both calls come from the copy. The original had lost its listener before it was invoked, and
    // that removal did not reach the copy.
    EXPECT_EQ(calls, 2);
    copy.removeListener(id);
    copy.invoke();
    EXPECT_EQ(calls, 2) << "ids carry over to the copy";
}
