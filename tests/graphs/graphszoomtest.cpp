#include <gtest/gtest.h>

#include <QTest>

#include "charttesting.h"
#include "graphsall.h"
#include "modal.h"
#include "recordinghost.h"
#include "zoomcheck.h"

TEST(GraphsZoom, TheWindowDoublesAtZoomTwo) {
    ModalScripts::setEnabled(true);
    SharedState state;
    calculateSavings(state, 25);
    RecordingHost host;
    GraphsAll window(state, host, chartOf(state));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    expectZoomDoublesEverything(window);
}
