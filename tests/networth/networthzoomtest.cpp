/*
 * Shows one net worth window without the container and checks that everything in it doubles in
 * size when the zoom goes to two.
 */
#include <QTest>

#include "modal.h"
#include "networthwindow.h"
#include "recordinghost.h"
#include "zoomcheck.h"

TEST(NetWorthZoom, TheWindowDoublesAtZoomTwo) {
    ModalScripts::setEnabled(true);
    SharedState state;
    state.CurrencySymbol = QStringLiteral("$");
    RecordingHost host;
    NetWorthWindow window(state, host);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    expectZoomDoublesEverything(window, {QStringLiteral("Net")});
}
