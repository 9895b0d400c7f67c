#include <gtest/gtest.h>

#include "everywindow.h"
#include "textfit.h"
#include "zoom.h"

// Every window and dialog of the program, opened from the menu, shows every caption,
// option, entry and result whole inside its box, and no control covers another.
namespace {

class EveryWindowFit : public EveryWindow {};

// At the layouts' own scale and at twice it.
TEST_P(EveryWindowFit, EveryTextFitsItsControl) {
    for (double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        setZoomFactor(zoom);
        follow(GetParam(),
               [](QWidget& window) { textfit::expectTextsFitAndNothingOverlaps(window); });
        container.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    setZoomFactor(1.0);
}

INSTANTIATE_TEST_SUITE_P(Program, EveryWindowFit, ::testing::ValuesIn(kRoutes), routeName);

}  // namespace
