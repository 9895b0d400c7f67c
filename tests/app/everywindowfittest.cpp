#include <gtest/gtest.h>

#include "everywindow.h"
#include "textfit.h"

// Every window and dialog of the program, opened from the menu, shows every caption,
// option, entry and result whole inside its box, and no control covers another.
namespace {

class EveryWindowFit : public EveryWindow {};

TEST_P(EveryWindowFit, EveryTextFitsItsControl) {
    follow(GetParam(), [](QWidget& window) { textfit::expectTextsFitAndNothingOverlaps(window); });
}

INSTANTIATE_TEST_SUITE_P(Program, EveryWindowFit, ::testing::ValuesIn(kRoutes), routeName);

}  // namespace
