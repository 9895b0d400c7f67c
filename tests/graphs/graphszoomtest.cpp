/*
 * Shows a chart window on screen and hands it to the zoom check.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "charttesting.h"
#include "graphsall.h"
#include "modal.h"
#include "recordinghost.h"
#include "zoomcheck.h"

TEST(GraphsZoom, TheWindowDoublesAtZoomTwo) {
    ModalScripts::setEnabled(true);
    RecordingHost host;
    GraphsAll window(host, chartOf(calculatedSavings(25)));
    window.show();
    // A timeout ends the test here, so the zoom check never runs on an unexposed window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    expectZoomDoublesEverything(window);
}
