#include <gtest/gtest.h>

#include "accessibility.h"
#include "everywindow.h"

// Every window and dialog of the program, opened as a user opens them from the menu, is
// read as a screen reader reads it and walked with the keyboard.
namespace {

TEST_P(EveryWindow, ReadsEveryCaptionAndTabReachesEveryControl) {
    follow(GetParam(), [](QWidget& window) { accessibility::expectReadAndReached(window); });
}

INSTANTIATE_TEST_SUITE_P(Program, EveryWindow, ::testing::ValuesIn(kRoutes), routeName);

}  // namespace
