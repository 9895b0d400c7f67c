/*
 * Drives the whole program through simulated clicks and typing, so that one check can be run on
 * each window or dialog a table entry leads to. A route is a list of steps from the menu, and the
 * fixture builds a fresh container, takes the steps and hands the widget reached to a callback.
 * Dialogs are handled by scripts queued in ModalScripts before the click that opens them, because
 * the click does not return until the dialog is done. Teardown expects that queue to be used up,
 * with no dialog left unaccounted for.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "accessibility.h"
#include "budgetwindow.h"
#include "graphsall.h"
#include "helpwindow.h"
#include "mdicontainer.h"
#include "modal.h"
#include "mortgagewindow.h"
#include "networthwindow.h"
#include "personalsettings.h"
#include "plannerfactories.h"
#include "savingswindow.h"
#include "settingsfile.h"

// Every window and dialog of the program, opened as a user opens them from the menu.
// What the last button of a route opens.
enum class Opens { Window, Dialog, Help };

struct Route {
    const char* name;
    // Steps in turn, starting at the menu: a button to press, or "Box=keys" to type.
    std::vector<const char*> clicks;
    // For Opens::Dialog the last entry of clicks is the button that opens the dialog checked, so
    // clicks must not be empty.
    Opens opens = Opens::Window;
    // The steps taken in each dialog the route passes through before the window or
    // dialog checked (a dialog left with its steps done is closed as cancelled).
    std::vector<std::vector<const char*>> through = {};
};

// A failing route is named, not dumped as bytes.
inline void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

// Each name becomes part of a test's name, so it must be unique and hold only letters, digits or
// underscores. BudgetDeleteQuestion shows a full route: it adds an income record, presses
// DelRecord1, types 1 into CurVal and presses Accept in the first dialog, and the dialog after
// that is the one checked.
const Route kRoutes[] = {
    {"Menu", {}},
    {"About", {"About"}, Opens::Dialog},
    {"Personalize", {"PTrFnt"}, Opens::Dialog},
    {"Help", {"HowTo"}, Opens::Help},
    {"Budget", {"ToBudget"}},
    {"BudgetQuickHelp", {"ToBudget", "Help2"}},
    {"BudgetMessage", {"ToBudget", "DelRecord1"}, Opens::Dialog},
    {"BudgetOpenFile", {"ToBudget", "FilOpen"}, Opens::Dialog},
    {"BudgetSaveFile", {"ToBudget", "FilSave"}, Opens::Dialog},
    {"Savings", {"Savings"}},
    {"SavingsQuickHelp", {"Savings", "SHelp"}},
    {"SavingsTable", {"Savings", "SCalc"}},
    {"SavingsYear", {"Savings", "YearSavings"}, Opens::Dialog},
    {"SavingsHeader", {"Savings", "SCalc", "SPrinter"}, Opens::Dialog},
    {"SavingsGraph", {"Savings", "SCalc", "SGraphs"}},
    {"SavingsGraph3D", {"Savings", "SCalc", "SGraphs", "ThreeDee"}},
    {"Mortgage", {"Canadian", "MCalc"}},
    {"MortgageQuickHelp", {"Canadian", "MHelp"}},
    {"MortgageDate", {"Canadian", "MDateNumber"}, Opens::Dialog},
    {"MortgageAdditionalPayments", {"Canadian", "MAddPrePay"}, Opens::Dialog},
    {"MortgageDaysInYear", {"Canadian", "MShowIRF"}, Opens::Dialog},
    {"MortgageRenewals", {"Canadian", "MRenewals"}, Opens::Dialog},
    {"MortgageComparePlans", {"Canadian", "MCalc", "MKeepPlanA", "MComparePlans"}, Opens::Dialog},
    {"MortgageGraph", {"Canadian", "MCalc", "MGraphs"}},
    {"Loan", {"LoanPmt", "MCalc"}},
    {"LoanEveryPayment", {"LoanPmt", "Option1", "MCalc"}},
    {"NetWorth", {"Networth"}},
    {"NetWorthQuickHelp", {"Networth", "NHelp"}},
    {"NetWorthLineNumber", {"Networth", "InsertAss"}, Opens::Dialog},
    {"BudgetRecordNumber",
     {"ToBudget", "InIncDesc=Home", "InIncAmt=100", "InIncFreq=12", "AddIncome1", "DelRecord1"},
     Opens::Dialog},
    {"BudgetDeleteQuestion",
     {"ToBudget", "InIncDesc=Home", "InIncAmt=100", "InIncFreq=12", "AddIncome1", "DelRecord1"},
     Opens::Dialog,
     {{"CurVal=1", "Accept"}}},
    {"BudgetChangeMode",
     {"ToBudget", "InExpDesc=Rent", "InExpAmt=100", "InExpFreq=12", "AddExpense2", "CorrectRec2"},
     Opens::Window,
     {{"CurVal=1", "Accept"}}},
    {"GraphPrintQuestion", {"Savings", "SCalc", "SGraphs", "Ptr"}, Opens::Dialog},
    {"LoanQuickHelp", {"LoanPmt", "MHelp"}},
    {"LoanGraph", {"LoanPmt", "MCalc", "MGraphs"}},
    {"MortgageGraphSplit", {"Canadian", "MCalc", "MGraphs", "SplitBut"}},
    {"BudgetGraph",
     {"ToBudget", "InExpDesc=Rent", "InExpAmt=100", "InExpFreq=12", "AddExpense2", "BudgetChart"}},
};

// Tests that take no route can still derive from this and use TEST_F with start(), as long as they
// never call GetParam().
class EveryWindow : public ::testing::TestWithParam<Route> {
protected:
    EveryWindow() : factories(plannerFactories()) {}
    void SetUp() override {
        ModalScripts::setEnabled(true);
        ASSERT_TRUE(QFile::copy(QStringLiteral(KESTROVA_HELP_FILE),
                                dir.filePath(QString::fromLatin1(kHelpFileName))));
    }
    // The menu makes the program's folder current; the next test keeps its own.
    void TearDown() override {
        container.reset();
        // Objects released with deleteLater() go only when an event loop handles the event; no
        // loop is running here, so the events are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(mFolder);
        EXPECT_EQ(ModalScripts::pending(), 0) << "the route opened no dialog";
        EXPECT_EQ(ModalScripts::unexpected(), 0) << "the route opened another dialog";
    }

    // The window on top: the graph window, the planner or the menu.
    QWidget* top() const {
        // The graph comes first because a planner can still exist under it.
        if (container->graph() != nullptr) return container->graph();
        if (container->planner() != nullptr) return container->planner();
        return container->menu();
    }

    // top() is asked again for each step, so a step is looked up in whatever window the step
    // before it opened.
    void press(const char* step) { takeStep(*top(), step); }

    // Presses the button named `step` in `window`, or types into a box for "Box=keys".
    static void takeStep(QWidget& window, const char* step) {
        // "InIncAmt=100" splits into two parts and is typed; "AddIncome1" stays one part and is
        // pressed. Keys holding another '=' would give three parts and be taken for a button.
        const QStringList parts = QString::fromLatin1(step).split(u'=');
        if (parts.size() == 2) {
            auto* box = window.findChild<QLineEdit*>(parts[0]);
            ASSERT_NE(box, nullptr) << step;
            box->setFocus(Qt::TabFocusReason);
            // With the old text selected, the keys replace it rather than add to it.
            box->selectAll();
            QTest::keyClicks(box, parts[1]);
            return;
        }
        auto* button = window.findChild<QAbstractButton*>(parts[0]);
        ASSERT_NE(button, nullptr) << step;
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Starts the program and presses the buttons `clicks` in turn.
    void start(const std::vector<const char*>& clicks = {}) {
        // The new container is built before the old one is destroyed, so a test that starts the
        // program repeatedly resets container first.
        container = std::make_unique<MDIContainer>(settings, store, factories);
        accessibility::activate(*container);
        // A fatal failure inside press() returns only from press(); the wrapper stops the
        // remaining steps as well.
        for (const char* name : clicks) ASSERT_NO_FATAL_FAILURE(press(name));
    }

    // Starts the program, follows `route` and hands what it opens to `check`.
    void follow(const Route& route, const std::function<void(QWidget&)>& check) {
        container = std::make_unique<MDIContainer>(settings, store, factories);
        accessibility::activate(*container);
        for (const std::vector<const char*>& steps : route.through) {
            // Queued before any click, in the order the dialogs appear.
            ModalScripts::push([steps](QDialog& dialog) {
                for (const char* step : steps) ASSERT_NO_FATAL_FAILURE(takeStep(dialog, step));
            });
        }
        std::vector<const char*> clicks = route.clicks;
        const char* last = nullptr;
        if (route.opens == Opens::Dialog) {
            ASSERT_FALSE(clicks.empty());
            last = clicks.back();
            // The opening button is held back so that the script running the check can be queued
            // just before it is pressed.
            clicks.pop_back();
        }
        for (const char* name : clicks) ASSERT_NO_FATAL_FAILURE(press(name));

        switch (route.opens) {
            case Opens::Window:
                check(*top());
                break;
            case Opens::Help:
                ASSERT_NE(container->helpWindow(), nullptr);
                check(*container->helpWindow());
                break;
            case Opens::Dialog: {
                bool shown = false;
                ModalScripts::push([&shown, &check](QDialog& dialog) {
                    shown = true;
                    dialog.activateWindow();
                    // Waits up to about a second (100 times 10 ms) for the dialog to become
                    // active; the check runs either way.
                    for (int i = 0; i < 100 && QApplication::activeWindow() != &dialog; ++i) {
                        QTest::qWait(10);
                    }
                    check(dialog);
                });
                press(last);
                // The check runs only inside the script, so this tells whether it ran at all.
                EXPECT_TRUE(shown);
                break;
            }
        }
    }

    // Read at construction, before any container can change the current folder.
    const QString mFolder = QDir::currentPath();
    // Must stay above store, whose initializer uses its path.
    QTemporaryDir dir;
    PersonalSettingsStore store{dir.path()};
    PersonalSettings settings;
    PlannerFactories factories;
    // Declared last, so it is destroyed before the members it is built from.
    std::unique_ptr<MDIContainer> container;
};

inline std::string routeName(const ::testing::TestParamInfo<Route>& info) {
    return info.param.name;
}
