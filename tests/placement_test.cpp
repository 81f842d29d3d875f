// Where the window opens on screens of different sizes and scales. The run's offscreen screen is
// chosen by CTest (tests/screens); each screen's row says what the window must do on it.
#include "KeepOnScreen.h"
#include "NamedRow.h"
#include "Unit1.h"

#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <ranges>
#include <string>
#include <utility>

namespace {

struct FitCase : NamedRow {
    QRect frame;
    QRect area;
    QRect fitted;
    int scrollBar = 0;
};

class FitInto : public testing::TestWithParam<FitCase> {};

TEST_P(FitInto, MovesTheLeastAndCutsOnlyWhatCannotFit) {
    EXPECT_EQ(::FitInto(GetParam().frame, GetParam().area, GetParam().scrollBar),
              GetParam().fitted);
}

// The window's frame at its stored place, at 1x on a desktop without a frame of its own.
constexpr QRect Stored{271, 248, 721, 293};

INSTANTIATE_TEST_SUITE_P(
    Placement, FitInto,
    testing::Values(
        FitCase{"fits", Stored, {0, 0, 1920, 1080}, Stored},
        FitCase{"fits_exactly", Stored, {271, 248, 721, 293}, Stored},
        FitCase{"fits_below_a_top_panel", Stored, {0, 32, 1024, 736}, Stored},
        FitCase{"past_the_right_and_bottom_at_2x", Stored, {0, 0, 960, 540}, {239, 247, 721, 293}},
        FitCase{"past_the_right_only", Stored, {0, 0, 960, 1080}, {239, 248, 721, 293}},
        FitCase{"above_a_top_panel", {271, 10, 721, 293}, {0, 32, 1920, 1048}, {271, 32, 721, 293}},
        FitCase{"left_of_a_second_screen", Stored, {1920, 0, 1280, 1024}, {1920, 248, 721, 293}},
        FitCase{"narrower_than_the_window", Stored, {0, 0, 640, 1080}, {0, 248, 640, 293}},
        FitCase{"smaller_than_the_window", Stored, {0, 20, 640, 240}, {0, 20, 640, 240}},
        FitCase{"fits_with_no_bar", Stored, {0, 0, 1920, 1080}, Stored, 16},
        FitCase{"narrower_grows_by_the_bar_below", Stored, {0, 0, 640, 360}, {0, 51, 640, 309}, 16},
        FitCase{
            "narrower_takes_the_height_there_is", Stored, {0, 0, 640, 300}, {0, 0, 640, 300}, 16},
        FitCase{"lower_grows_by_the_bar_beside", Stored, {0, 0, 1920, 280}, {271, 0, 737, 280}, 16},
        FitCase{
            "lower_whose_bar_makes_it_too_wide", Stored, {0, 0, 730, 280}, {0, 0, 730, 280}, 16},
        FitCase{"smaller_with_bars", Stored, {0, 20, 640, 240}, {0, 20, 640, 240}, 16}),
    RowName);

enum class Expect { StoredPlace, MovedIn, CutToTheScreen, NarrowerWithRoomBelow };

struct ScreenCase {
    const char* screen; // the name in tests/screens
    QSize available;    // in the window's pixels, after any scale
    Expect expect;
};

constexpr ScreenCase Screens[] = {
    {"desktop", {1920, 1080}, Expect::StoredPlace},
    {"full_hd_at_2x", {960, 540}, Expect::MovedIn},
    {"small", {640, 240}, Expect::CutToTheScreen},
    {"small_at_2x", {640, 360}, Expect::NarrowerWithRoomBelow},
};

TEST(Placement, TheWholeWindowIsOnItsScreen) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const auto row = std::ranges::find_if(
        Screens, [&](const ScreenCase& c) { return screen->name() == QLatin1String(c.screen); });
    ASSERT_NE(row, std::end(Screens)) << "no row for screen " << screen->name().toStdString();
    const QRect area = screen->availableGeometry();
    ASSERT_EQ(area.size(), row->available) << row->screen;

    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect frame = form.frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << row->screen;
    switch (row->expect) {
    case Expect::StoredPlace:
        EXPECT_EQ(form.pos(), QPoint(271, 248));
        EXPECT_EQ(form.size(), QSize(721, 293));
        break;
    case Expect::MovedIn:
        EXPECT_EQ(form.size(), QSize(721, 293));
        EXPECT_EQ(frame.right(), area.right()) << "moved no further left than needed";
        EXPECT_EQ(frame.bottom(), area.bottom()) << "moved no further up than needed";
        break;
    case Expect::CutToTheScreen:
        EXPECT_EQ(frame, area);
        EXPECT_TRUE(form.horizontalScrollBar()->isVisible());
        EXPECT_TRUE(form.verticalScrollBar()->isVisible());
        break;
    case Expect::NarrowerWithRoomBelow:
        // Only the width is cut: the window takes the height of the bar below the controls, so
        // that the bar covers none of the bottom row and nothing scrolls up and down.
        EXPECT_EQ(frame.width(), area.width());
        EXPECT_EQ(form.height(), 293 + form.horizontalScrollBar()->height());
        EXPECT_TRUE(form.horizontalScrollBar()->isVisible());
        EXPECT_FALSE(form.verticalScrollBar()->isVisible());
        EXPECT_GE(form.viewport()->height(), 293) << "the bottom row shows whole";
        break;
    }
}

} // namespace
