/*
 * Tests a RECORDING_LAYOUT whose constant lists are filled with entries that log each call. The
 * calls log therefore shows exactly what set_all_attributes_using_constants invokes and in what
 * order. For strings, integers, pixmaps, fonts and colours, each set entry is paired with the
 * retrieval at its position, and that retrieval is called just before it. Each interval set entry
 * takes two retrievals, lower then upper. Surplus retrievals are never called. Other tests cover
 * the end state after initialize, the wiring of button handlers and the close request. Broken
 * pairings are refused with tagged contract violations.
 */
#include "contract/contract_violation.hpp"
#include "recording_layout.hpp"
#include "toolkit/default_create.hpp"
#include "window_probe.hpp"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

class WindowLayoutRecordingTest : public ::testing::Test {
  protected:
    // gtest builds a new fixture for each test, so every test starts from its own freshly
    // initialized layout.
    RECORDING_LAYOUT& layout() { return *layout_; }

    // The retrieval entry records its call and returns the value.
    template <class T>
    std::function<T()> retrieval(const std::string& name, T value) {
        // The closure captures this, so it must not be called after the fixture is gone. The name
        // and value are copied in.
        return [this, name, value] {
            layout_->record(name);
            return value;
        };
    }

    // The set entry records its call with what it received, described by show.
    template <class T, class SHOW>
    std::function<void(const T&)> setter(const std::string& name, SHOW show) {
        // show turns the received value into text, so the log records what the set entry actually
        // got.
        return [this, name, show](const T& value) { layout_->record(name + " " + show(value)); };
    }

    // Returns the tag of a contract violation thrown by action, or "none" if action returns
    // normally. Any other exception passes through to gtest.
    std::string violated_tag(const std::function<void()>& action) {
        try {
            action();
        } catch (const contract::CONTRACT_VIOLATION& violation) {
            return violation.tag();
        }
        return "none";
    }

  private:
    // Creating the layout already runs its initialization, so the log is not empty when a test
    // begins.
    std::unique_ptr<RECORDING_LAYOUT> layout_ = toolkit::default_create<RECORDING_LAYOUT>();
};

std::string show_string(const std::string& value) {
    return value;
}
std::string show_integer(std::int32_t value) {
    return std::to_string(value);
}

TEST_F(WindowLayoutRecordingTest, InitializeEndsWithUserInitializationOnEmptyLists) {
    // Initialization logs only user_initialization, and runs it when the lists are still empty and
    // the layout is complete.
    EXPECT_EQ(layout().calls(), Calls{"user_initialization"});
    EXPECT_TRUE(layout().was_complete_at_user_initialization());
    EXPECT_TRUE(layout().is_initialized());
    EXPECT_TRUE(layout().is_in_default_state());
    EXPECT_EQ(layout().string_set().count(), 0);
    EXPECT_EQ(layout().color_retrieval().count(), 0);
}

TEST_F(WindowLayoutRecordingTest, EachButtonRunsItsOwnHandlerOnce) {
    RECORDING_LAYOUT& l = layout();
    const std::vector<std::pair<const toolkit::PUSH_BUTTON*, std::string>> connections = {
        {&l.activate(), "activate_pushed"},
        {&l.start(), "start_p"},
        {&l.stop(), "stop_p"},
        {&l.deactivate(), "deactivate_p"},
        {&l.auto_(), "select_auto_pushed"},
        {&l.manual(), "select_manual_pushed"},
        {&l.trigger_call_ew(), "trigger_ew_pushed"},
        {&l.trigger_call_ns(), "trigger_ns_pushed"}};
    for (const auto& [button, handler] : connections) {
        // Clearing the log before each click leaves exactly one click's handlers in it, so a
        // button wired to two handlers, or to the wrong one, shows up.
        l.forget_calls();
        click(*button);
        EXPECT_EQ(l.calls(), Calls{handler}) << button->text();
    }
}

TEST_F(WindowLayoutRecordingTest, CloseRequestRunsCloseWindowOnceAndNothingElse) {
    layout().forget_calls();
    // The earlier forget_calls removes the initialization entry, so the log holds only what the
    // close request ran.
    request_close(layout());
    EXPECT_EQ(layout().calls(), Calls{"close_window"});
    EXPECT_FALSE(layout().is_destroyed());
}

TEST_F(WindowLayoutRecordingTest, StringPairCallsEachRetrievalJustBeforeItsSetEntry) {
    RECORDING_LAYOUT& l = layout();
    l.string_retrieval().extend(retrieval<std::string>("R1", "first"));
    l.string_retrieval().extend(retrieval<std::string>("R2", "second"));
    l.string_set().extend(setter<std::string>("S1", show_string));
    l.string_set().extend(setter<std::string>("S2", show_string));
    l.forget_calls();

    l.set_all_attributes_using_constants();
    // A second walk starts again from the first pair, so the log repeats exactly rather than
    // continuing.
    l.set_all_attributes_using_constants();

    EXPECT_EQ(l.calls(),
              (Calls{"R1", "S1 first", "R2", "S2 second", "R1", "S1 first", "R2", "S2 second"}));
}

TEST_F(WindowLayoutRecordingTest, KindsComeInTurnAndSurplusRetrievalsAreNeverCalled) {
    RECORDING_LAYOUT& l = layout();
    l.string_retrieval().extend(retrieval<std::string>("string R1", "text"));
    l.string_retrieval().extend(retrieval<std::string>("string R2", "unused"));
    l.string_set().extend(setter<std::string>("string S1", show_string));
    l.integer_retrieval().extend(retrieval<std::int32_t>("integer R1", 42));
    l.integer_retrieval().extend(retrieval<std::int32_t>("integer R2", 43));
    l.integer_set().extend(
        [&l](std::int32_t value) { l.record("integer S1 " + show_integer(value)); });
    l.interval_retrieval().extend(retrieval<std::int32_t>("interval R1", 3));
    l.interval_retrieval().extend(retrieval<std::int32_t>("interval R2", 7));
    // One interval set entry consumes the two interval retrievals, 3 and 7, as its lower and upper
    // bounds.
    l.interval_set().extend(setter<toolkit::INTEGER_INTERVAL>(
        "interval S1", [](const toolkit::INTEGER_INTERVAL& interval) {
            return show_integer(interval.lower()) + ".." + show_integer(interval.upper());
        }));
    l.pixmap_retrieval().extend(retrieval("pixmap R1", toolkit::PIXMAP(4, 2)));
    // The second pixmap, font and colour retrievals have no set entry, so they must never appear
    // in the log.
    l.pixmap_retrieval().extend(retrieval("pixmap R2", toolkit::PIXMAP()));
    l.pixmap_set().extend(setter<toolkit::PIXMAP>("pixmap S1", [](const toolkit::PIXMAP& pixmap) {
        return show_integer(pixmap.width()) + "x" + show_integer(pixmap.height());
    }));
    l.font_retrieval().extend(retrieval("font R1", toolkit::FONT("Serif", 9)));
    l.font_retrieval().extend(retrieval("font R2", toolkit::FONT()));
    l.font_set().extend(setter<toolkit::FONT>("font S1", [](const toolkit::FONT& font) {
        return font.family() + " " + show_integer(font.point_size());
    }));
    l.color_retrieval().extend(retrieval("color R1", toolkit::COLOR::make_with_8_bit_rgb(1, 2, 3)));
    l.color_retrieval().extend(retrieval("color R2", toolkit::COLOR::make_with_8_bit_rgb(0, 0, 0)));
    l.color_set().extend(setter<toolkit::COLOR>("color S1", colour_name));
    l.forget_calls();

    // Trace: string S1 takes R1 while string R2 stays unused, and integer S1 takes 42 while 43
    // stays unused. Interval S1 calls R1 then R2 and gets 3..7. Pixmap, font and colour each use
    // only their first retrieval.
    l.set_all_attributes_using_constants();

    // Kinds are walked in a fixed order: string, integer, interval, pixmap, font, colour.
    EXPECT_EQ(l.calls(),
              (Calls{"string R1", "string S1 text", "integer R1", "integer S1 42", "interval R1",
                     "interval R2", "interval S1 3..7", "pixmap R1", "pixmap S1 4x2", "font R1",
                     "font S1 Serif 9", "color R1", "color S1 rgb(1,2,3)"}));
}

TEST_F(WindowLayoutRecordingTest, IntervalRetrievalsDriveTheirWalkTwoAtATime) {
    RECORDING_LAYOUT& l = layout();
    const auto show = [](const toolkit::INTEGER_INTERVAL& interval) {
        return show_integer(interval.lower()) + ".." + show_integer(interval.upper());
    };
    // The four retrievals R1 to R4 return 10, 20, 30 and 40.
    for (std::int32_t bound = 1; bound <= 4; ++bound) {
        l.interval_retrieval().extend(retrieval("R" + show_integer(bound), bound * 10));
    }
    l.interval_set().extend(setter<toolkit::INTEGER_INTERVAL>("S1", show));
    l.interval_set().extend(setter<toolkit::INTEGER_INTERVAL>("S2", show));
    l.forget_calls();

    l.set_all_attributes_using_constants();

    // S1 gets 10..20 from R1 and R2, and S2 gets 30..40 from R3 and R4. Each bound is fetched just
    // before the set entry that uses it.
    EXPECT_EQ(l.calls(), (Calls{"R1", "R2", "S1 10..20", "R3", "R4", "S2 30..40"}));
}

TEST_F(WindowLayoutRecordingTest, IntegerFromIntegerBoundAsRetrievalGivesItsArgumentBack) {
    RECORDING_LAYOUT& l = layout();
    // The extremes and the values around zero show that the value comes back unchanged, with no
    // sign change or truncation.
    const std::vector<std::int32_t> values = {std::numeric_limits<std::int32_t>::min(), -1, 0, 1,
                                              std::numeric_limits<std::int32_t>::max()};
    for (const std::int32_t value : values) {
        // value is copied into the closure, while the layout is captured by reference and outlives
        // the walk.
        l.integer_retrieval().extend([&l, value] { return l.integer_from_integer(value); });
        l.integer_set().extend([&l](std::int32_t got) { l.record(show_integer(got)); });
    }
    l.forget_calls();

    l.set_all_attributes_using_constants();

    EXPECT_EQ(l.calls(), (Calls{"-2147483648", "-1", "0", "1", "2147483647"}));
}

// A pair that breaks its length rule is refused with a clear error, not read past its end.
TEST_F(WindowLayoutRecordingTest, SetEntryWithoutItsRetrievalIsRefused) {
    RECORDING_LAYOUT& l = layout();
    // A set entry with no retrieval at its index: the walk checks the index before calling
    // anything, so the log stays empty.
    l.string_set().extend(setter<std::string>("S1", show_string));
    l.forget_calls();
    EXPECT_EQ(violated_tag([&l] { l.set_all_attributes_using_constants(); }), "valid_index");
    EXPECT_EQ(l.calls(), Calls{});
}

TEST_F(WindowLayoutRecordingTest, IntervalWithoutItsUpperBoundIsRefused) {
    RECORDING_LAYOUT& l = layout();
    l.interval_retrieval().extend(retrieval<std::int32_t>("R1", 3));
    l.interval_set().extend(setter<toolkit::INTEGER_INTERVAL>(
        "S1", [](const toolkit::INTEGER_INTERVAL&) { return std::string(); }));
    l.forget_calls();
    // The walk calls R1 for the lower bound, then finds no upper bound. That is why R1 is already
    // in the log when not_after is raised.
    EXPECT_EQ(violated_tag([&l] { l.set_all_attributes_using_constants(); }), "not_after");
    EXPECT_EQ(l.calls(), Calls{"R1"});
}

TEST_F(WindowLayoutRecordingTest, IntervalWithoutItsSetEntryIsRefused) {
    RECORDING_LAYOUT& l = layout();
    l.interval_retrieval().extend(retrieval<std::int32_t>("R1", 3));
    l.interval_retrieval().extend(retrieval<std::int32_t>("R2", 7));
    l.forget_calls();
    // Both bounds are fetched before the missing set entry is found, so both retrievals are
    // logged.
    EXPECT_EQ(violated_tag([&l] { l.set_all_attributes_using_constants(); }), "not_after");
    EXPECT_EQ(l.calls(), (Calls{"R1", "R2"}));
}

}  // namespace
