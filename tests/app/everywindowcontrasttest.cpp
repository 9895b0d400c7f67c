#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>

#include "contrast.h"
#include "everywindow.h"

// Every window and dialog of the program, opened from the menu, can be read under a
// light palette and under a dark one: the colours the program paints come with their
// text colours, and the rest follows the palette.
namespace {

class EveryWindowContrast : public EveryWindow {};

TEST_P(EveryWindowContrast, EveryTextReadsUnderALightAndADarkPalette) {
    const QPalette original = QApplication::palette();
    struct Scheme {
        const char* name;
        QPalette palette;
    } const schemes[] = {
        {"light", QApplication::style()->standardPalette()},
        {"dark", contrast::darkPalette()},
    };
    for (const Scheme& scheme : schemes) {
        SCOPED_TRACE(scheme.name);
        QApplication::setPalette(scheme.palette);
        follow(GetParam(), [](QWidget& window) { contrast::expectReadable(window); });
        container.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QApplication::setPalette(original);
}

INSTANTIATE_TEST_SUITE_P(Program, EveryWindowContrast, ::testing::ValuesIn(kRoutes), routeName);

}  // namespace
