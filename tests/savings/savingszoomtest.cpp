/*
 * Shows the savings window and the calculator dialog, both built on the same settings, and runs
 * the zoom-doubling check on each; the window is checked only once it is on screen.
 */
#include <QTest>
#include <memory>

#include "modal.h"
#include "recordinghost.h"
#include "savingswindow.h"
#include "yearsavecalc.h"
#include "zoomcheck.h"

TEST(SavingsZoom, TheWindowAndItsCalculatorDoubleAtZoomTwo) {
    ModalScripts::setEnabled(true);
    PersonalSettings settings;
    settings.currencySymbol = QStringLiteral("$");
    RecordingHost host;
    SavingsWindow window(settings, host);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    expectZoomDoublesEverything(window);

    YearSaveCalc calculator(settings, [](Money) {});
    calculator.show();
    expectZoomDoublesEverything(calculator);
}
