/*
 * Checks that nesting a widget into the toolkit's containers keeps the toolkit's record and Qt's
 * parent links in step. The Release suite uses SHOWN to put two windows on screen. A RELEASE entry
 * nests a child into one container and then destroys that container. The tests then check that the
 * child is unparented and hidden, and that it shows in a new window as a fresh widget would. The
 * Cycle suite sets up a nesting among four loose containers, tries the call that would make a
 * container its own ancestor, and expects a child_not_ancestor violation from the named routine
 * with the NESTING snapshot unchanged.
 */
#include "contract/contract_violation.hpp"
#include "toolkit/cell.hpp"
#include "toolkit/label.hpp"
#include "toolkit/table.hpp"
#include "toolkit/titled_window.hpp"
#include "toolkit/viewport.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

namespace {

using toolkit::CELL;
using toolkit::LABEL;
using toolkit::TABLE;
using toolkit::TITLED_WINDOW;
using toolkit::VIEWPORT;
using toolkit::WIDGET;

// Qt shows a widget nested into a shown container only when the loop runs next.
void run_the_loop() {
    // Several passes, so that events posted while one pass runs are handled by a later one.
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::processEvents();
    }
}

// In a fixed order, since Qt lists its windows in none.
std::vector<const QWidget*> visible_windows() {
    std::vector<const QWidget*> windows;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            windows.push_back(widget);
        }
    }
    // Sorting by address makes the list comparable with SHOWN::windows, which sorts the same way.
    std::sort(windows.begin(), windows.end());
    return windows;
}

// Two windows on screen: one with a container of each kind, one empty.
struct SHOWN {
    // The table is 3 columns by 1 row: the cell takes column 1 and the viewport column 2, and
    // column 3 stays free for the "table" case of Release to place the child at (3, 1).
    SHOWN() {
        window->extend(*table);
        table->resize(3, 1);
        table->put_at_position(*cell, 1, 1, 1, 1);
        table->put_at_position(*viewport, 2, 1, 1, 1);
        // Both windows are shown and the loop runs before any case nests, so the child is nested
        // into a container that is already on screen.
        window->show();
        bare_window->show();
        run_the_loop();
    }

    // The windows that are still there, all of them shown.
    std::vector<const QWidget*> windows() const {
        std::vector<const QWidget*> shown;
        for (const TITLED_WINDOW* each : {window.get(), bare_window.get()}) {
            // After the "window" case resets bare_window, it is null and left out, so only the one
            // surviving window is expected.
            if (each != nullptr) {
                shown.push_back(each->qt_widget());
            }
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    // Each container sits behind a unique_ptr so that a RELEASE case can destroy it early with
    // reset, while the rest go when SHOWN does.
    std::unique_ptr<TITLED_WINDOW> window = std::make_unique<TITLED_WINDOW>();
    std::unique_ptr<TABLE> table = std::make_unique<TABLE>();
    std::unique_ptr<CELL> cell = std::make_unique<CELL>();
    std::unique_ptr<VIEWPORT> viewport = std::make_unique<VIEWPORT>();
    std::unique_ptr<TITLED_WINDOW> bare_window = std::make_unique<TITLED_WINDOW>();
};

// Nests the child into one container of a shown window, then destroys that
// container before the loop runs again.
struct RELEASE {
    const char* name;
    // Captureless lambdas convert to this plain function pointer, which keeps RELEASE a simple
    // aggregate for testing::Values.
    void (*nest_and_destroy)(SHOWN& shown, WIDGET& child);
};

// Lets gtest print a case by its name rather than by its bytes.
void PrintTo(const RELEASE& release, std::ostream* out) {
    *out << release.name;
}

class Release : public testing::TestWithParam<RELEASE> {
  protected:
    // The child has left its container and the container is gone.
    void release_child() {
        // Both the toolkit's flag and Qt's parent pointer are checked, since either one alone
        // could still hold the child in place.
        GetParam().nest_and_destroy(shown, child);
        ASSERT_FALSE(child.is_nested());
        ASSERT_EQ(child.qt_widget()->parentWidget(), nullptr);
    }

    SHOWN shown;
    // Declared after shown, so the child is destroyed first, and no container of SHOWN ever
    // outlives a child it holds.
    CELL child;
};

TEST_P(Release, TheReleasedChildShowsNowhere) {
    release_child();
    run_the_loop();
    EXPECT_FALSE(child.qt_widget()->isVisible());
    // An unparented widget that stayed visible would become a top-level window of its own, and
    // then this list would hold one window more than SHOWN has.
    EXPECT_EQ(visible_windows(), shown.windows());
}

TEST_P(Release, NestedAgainItShowsInItsNewWindowAsAFreshOneWould) {
    release_child();
    // With true the window is already shown when the child arrives, so it appears only after the
    // loop; with false it is shown afterwards. The second pass reuses the child that the first
    // pass's table released when it went out of scope.
    for (const bool shown_first : {true, false}) {
        TITLED_WINDOW again;
        TABLE table;
        again.extend(table);
        table.resize(2, 1);
        if (shown_first) {
            again.show();
        }
        CELL fresh;
        table.put_at_position(fresh, 1, 1, 1, 1);
        table.put_at_position(child, 2, 1, 1, 1);
        again.show();
        run_the_loop();
        EXPECT_TRUE(fresh.qt_widget()->isVisible()) << "shown first: " << shown_first;
        EXPECT_TRUE(child.qt_widget()->isVisible()) << "shown first: " << shown_first;
        // window() walks up to the top-level widget, so this proves the child sits inside the new
        // window and not one of SHOWN's.
        EXPECT_EQ(child.qt_widget()->window(), again.qt_widget());
    }
}

// One case for each container kind; each lambda nests the child and then destroys that same
// container.
INSTANTIATE_TEST_SUITE_P(Containers, Release,
                         testing::Values(RELEASE{"window",
                                                 [](SHOWN& shown, WIDGET& child) {
                                                     shown.bare_window->extend(child);
                                                     shown.bare_window.reset();
                                                 }},
                                         RELEASE{"table",
                                                 [](SHOWN& shown, WIDGET& child) {
                                                     // Column 3 is the place that the SHOWN constructor
                                                     // left free.
                                                     shown.table->put_at_position(child, 3, 1, 1,
                                                                                  1);
                                                     shown.table.reset();
                                                 }},
                                         RELEASE{"cell",
                                                 [](SHOWN& shown, WIDGET& child) {
                                                     shown.cell->extend(child);
                                                     shown.cell.reset();
                                                 }},
                                         RELEASE{"viewport",
                                                 [](SHOWN& shown, WIDGET& child) {
                                                     shown.viewport->extend(child);
                                                     shown.viewport.reset();
                                                 }}),
                         [](const testing::TestParamInfo<RELEASE>& info) {
                             // The name becomes the case's suffix, as in
                             // Containers/Release.TheReleasedChildShowsNowhere/table.
                             return info.param.name;
                         });

// Four containers, apart until a case nests them.
struct CONTAINERS {
    // 2 by 2 leaves room for inner at (2, 2) and for outer spanning columns 1 to 2 of row 2.
    CONTAINERS() { table.resize(2, 2); }

    // Who holds whom, as the toolkit and Qt record it.
    struct NESTING {
        // qt_parents and nested follow the order outer, inner, viewport, table.
        std::vector<const QWidget*> qt_parents;
        std::vector<bool> nested;
        std::vector<bool> empty;
        std::int32_t table_count;
        // The defaulted comparison covers every field, so a change seen by either the toolkit or
        // Qt makes the snapshots differ.
        bool operator==(const NESTING&) const = default;
    };
    NESTING nesting() const {
        const std::vector<const WIDGET*> all{&outer, &inner, &viewport, &table};
        NESTING now{
            {}, {}, {outer.is_empty(), inner.is_empty(), viewport.is_empty()}, table.count()};
        for (const WIDGET* widget : all) {
            now.qt_parents.push_back(widget->qt_widget()->parentWidget());
            now.nested.push_back(widget->is_nested());
        }
        return now;
    }

    CELL outer;
    CELL inner;
    VIEWPORT viewport;
    TABLE table;
};

// A nesting, then the call that would close it into a cycle.
struct CYCLE {
    const char* name;
    void (*nest)(CONTAINERS& c);
    void (*close_the_cycle)(CONTAINERS& c);
    // The routine name that the violation must report, which is the one called in close_the_cycle.
    const char* routine;
};

void PrintTo(const CYCLE& cycle, std::ostream* out) {
    *out << cycle.name;
}

class Cycle : public testing::TestWithParam<CYCLE> {};

TEST_P(Cycle, IsRefusedBeforeAnythingChanges) {
    const CYCLE& cycle = GetParam();
    CONTAINERS c;
    cycle.nest(c);
    // Taken after the set-up, so that only the refused call's effect is measured.
    const CONTAINERS::NESTING before = c.nesting();
    try {
        cycle.close_the_cycle(c);
        // Reached only if the call returned, which ends the test as failed.
        FAIL() << "a cycle was nested";
    } catch (const contract::CONTRACT_VIOLATION& violation) {
        EXPECT_EQ(violation.tag(), "child_not_ancestor");
        EXPECT_EQ(violation.routine(), cycle.routine);
    }
    EXPECT_TRUE(c.nesting() == before);
}

// Set-up for the cases that nest a container into itself and need no nesting beforehand.
void nothing(CONTAINERS&) {}

INSTANTIATE_TEST_SUITE_P(
    Containers, Cycle,
    testing::Values(CYCLE{"cell_in_itself", nothing, [](CONTAINERS& c) { c.outer.extend(c.outer); },
                          "CELL::extend"},
                    CYCLE{"viewport_in_itself", nothing,
                          [](CONTAINERS& c) { c.viewport.extend(c.viewport); }, "VIEWPORT::extend"},
                    CYCLE{"table_in_itself", nothing,
                          [](CONTAINERS& c) { c.table.put_at_position(c.table, 1, 1, 1, 1); },
                          "TABLE::put_at_position"},
                    CYCLE{"cell_in_its_child", [](CONTAINERS& c) { c.outer.extend(c.inner); },
                          [](CONTAINERS& c) { c.inner.extend(c.outer); }, "CELL::extend"},
                    CYCLE{"cell_in_its_grandchild",
                          [](CONTAINERS& c) {
                              // outer holds viewport, which holds inner, so inner.extend(outer)
                              // would put outer under its own grandchild.
                              c.outer.extend(c.viewport);
                              c.viewport.extend(c.inner);
                          },
                          [](CONTAINERS& c) { c.inner.extend(c.outer); }, "CELL::extend"},
                    CYCLE{"viewport_in_its_table",
                          [](CONTAINERS& c) { c.viewport.extend(c.table); },
                          [](CONTAINERS& c) { c.table.put_at_position(c.viewport, 1, 1, 1, 1); },
                          "TABLE::put_at_position"},
                    CYCLE{"viewport_in_a_cell_of_its_table",
                          [](CONTAINERS& c) {
                              // viewport holds table, which holds inner at (2, 2), so
                              // inner.extend(viewport) closes a three-step loop through a table
                              // place.
                              c.viewport.extend(c.table);
                              c.table.put_at_position(c.inner, 2, 2, 1, 1);
                          },
                          [](CONTAINERS& c) { c.inner.extend(c.viewport); }, "CELL::extend"},
                    CYCLE{"table_in_a_cell_of_its_cell",
                          [](CONTAINERS& c) {
                              // outer spans (1, 2) and (2, 2) of the table and holds inner, so
                              // inner.extend(table) would put the table inside its own cell's
                              // child.
                              c.table.put_at_position(c.outer, 1, 2, 2, 1);
                              c.outer.extend(c.inner);
                          },
                          [](CONTAINERS& c) { c.inner.extend(c.table); }, "CELL::extend"}),
    [](const testing::TestParamInfo<CYCLE>& info) { return info.param.name; });

}  // namespace
