/*
 * Shows a budget window at a dollar setting, waits until it is exposed, and only then hands it to
 * the shared zoom check.
 */
#include <QTest>

#include "budgetwindow.h"
#include "modal.h"
#include "recordinghost.h"
#include "zoomcheck.h"

TEST(BudgetZoom, TheWindowDoublesAtZoomTwo) {
    ModalScripts::setEnabled(true);
    SharedState state;
    state.CurrencySymbol = QStringLiteral("$");
    RecordingHost host;
    BudgetWindow window(state, host);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    expectZoomDoublesEverything(window);
}
