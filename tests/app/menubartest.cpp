#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTest>

#include "budgetpanel.h"
#include "budgetwindow.h"
#include "containermenus.h"
#include "everywindow.h"
#include "messages.h"
#include "printcapture.h"
#include "shownmessage.h"

// The container's menu bar: the desktop's standard keys, each item pressing the open
// planner's button that does the same, and enabled only where that button can act.
namespace {

class MenuBar : public EveryWindow {
protected:
    void start(const std::vector<const char*>& clicks = {}) {
        EveryWindow::start(clicks);
        container->menus()->refresh();
    }
    QAction* item(const char* name) const {
        QAction* action = container->menus()->action(QLatin1StringView(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    // Presses `keys` where the focus is, as the user would.
    static void type(QKeySequence keys) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const QKeyCombination key = keys[0];
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    }
};

TEST_F(MenuBar, EveryItemHasTheDesktopsStandardKeys) {
    start();
    const std::pair<const char*, QKeySequence> items[] = {
        {"FileNew", QKeySequence::New},
        {"FileOpen", QKeySequence::Open},
        {"FileSave", QKeySequence::Save},
        {"FileSaveAs", QKeySequence::SaveAs},
        {"FilePrint", QKeySequence::Print},
        {"FileClose", QKeySequence::Close},
        {"FileQuit", QKeySequence::Quit},
        {"EditUndo", QKeySequence::Undo},
        {"EditRedo", QKeySequence::Redo},
        {"EditCopy", QKeySequence::Copy},
        {"EditSelectAll", QKeySequence::SelectAll},
        {"ViewZoomIn", QKeySequence::ZoomIn},
        {"ViewZoomOut", QKeySequence::ZoomOut},
        {"HelpContents", QKeySequence::HelpContents},
    };
    for (const auto& [name, keys] : items) {
        QAction* action = item(name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), QKeySequence(keys)) << name;
    }
    for (const char* name : {"FilePrintPreview", "FileOpenRecent", "HelpAbout", "ViewFit"}) {
        item(name);
    }
    // At the menu there is nothing to undo.
    EXPECT_FALSE(item("EditUndo")->isEnabled());
    EXPECT_FALSE(item("EditRedo")->isEnabled());
}

TEST_F(MenuBar, ItemsAreEnabledByWhatTheOpenPlannerCanDo) {
    struct Case {
        const char* name;
        std::vector<const char*> clicks;
        bool open, save, print, close;
    } const cases[] = {
        {"menu", {}, false, false, false, false},
        {"budget", {"ToBudget"}, true, true, true, true},
        {"mortgage with its help shown", {"Canadian", "MHelp"}, true, true, false, true},
        {"savings", {"Savings"}, false, false, true, true},
        {"mortgage", {"Canadian"}, true, true, true, true},
        {"net worth", {"Networth"}, true, true, true, true},
        {"under the graph window", {"Savings", "SCalc", "SGraphs"}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.clicks);
        EXPECT_EQ(item("FileOpen")->isEnabled(), c.open);
        EXPECT_EQ(item("FileSave")->isEnabled(), c.save);
        EXPECT_EQ(item("FileSaveAs")->isEnabled(), c.save);
        EXPECT_EQ(item("FilePrint")->isEnabled(), c.print);
        EXPECT_EQ(item("FileClose")->isEnabled(), c.close);
        EXPECT_EQ(item("FileNew")->isEnabled(), c.close);
        container.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MenuBar, TheKeysPressThePlannersButtons) {
    start({"Canadian", "MCalc"});
    // Ctrl+P asks for the header as To Printer does; cancelled, nothing is printed.
    bool asked = false;
    ModalScripts::push([&](QDialog& dialog) {
        asked = dialog.objectName() == QStringLiteral("PrinterHeaderInput");
        dialog.reject();
    });
    type(QKeySequence::Print);
    EXPECT_TRUE(asked);
    // Ctrl+W leaves for the menu as Exit to Menu does.
    type(QKeySequence::Close);
    EXPECT_EQ(container->planner(), nullptr);
    ASSERT_NE(container->menu(), nullptr);

    // In the budget, Ctrl+S with no records says so, as Save File does.
    ASSERT_NO_FATAL_FAILURE(press("ToBudget"));
    int shown = 0;
    ModalScripts::push([&](QDialog& dialog) { shown = shownMessage(dialog); });
    type(QKeySequence::Save);
    EXPECT_EQ(shown, kMsgNoRecordsToSave);
    // Ctrl+N starts the planner again, empty.
    QWidget* before = container->planner();
    type(QKeySequence::New);
    EXPECT_NE(container->planner(), nullptr);
    EXPECT_NE(container->planner(), before);
    // Ctrl+Q leaves the program.
    type(QKeySequence::Quit);
    EXPECT_FALSE(container->isVisible());
}

// Undo and Redo act on the planner's history and name the change; an entry box with typing
// of its own to undo keeps the keys.
TEST_F(MenuBar, UndoAndRedoActOnThePlannersChanges) {
    start({"ToBudget", "InIncDesc=Salary", "InIncAmt=1000", "InIncFreq=12", "InIncBgtAmt=1000",
           "AddIncome1"});
    auto* budget = qobject_cast<BudgetWindow*>(container->planner());
    ASSERT_NE(budget, nullptr);
    ASSERT_EQ(budget->budget().count(BudgetList::Income), 1);
    container->menus()->refresh();
    EXPECT_TRUE(item("EditUndo")->isEnabled());
    EXPECT_EQ(item("EditUndo")->text(), QStringLiteral("&Undo Add Record"));
    EXPECT_FALSE(item("EditRedo")->isEnabled());

    ASSERT_NO_FATAL_FAILURE(press("InIncDesc=Rent"));
    type(QKeySequence::Undo);
    EXPECT_EQ(budget->panel(BudgetList::Income).description(), QString());
    EXPECT_EQ(budget->budget().count(BudgetList::Income), 1);

    type(QKeySequence::Undo);
    EXPECT_EQ(budget->budget().count(BudgetList::Income), 0);
    EXPECT_FALSE(item("EditUndo")->isEnabled());
    EXPECT_EQ(item("EditRedo")->text(), QStringLiteral("&Redo Add Record"));
    type(QKeySequence::Redo);
    EXPECT_EQ(budget->budget().count(BudgetList::Income), 1);
    item("EditUndo")->trigger();
    EXPECT_EQ(budget->budget().count(BudgetList::Income), 0);
}

TEST_F(MenuBar, PrintPreviewShowsThePrintoutAfterTheHeaderQuestion) {
    struct Case {
        const char* name;
        std::vector<const char*> clicks;
        int leastPages;
    } const cases[] = {
        // Every payment of a 25-year mortgage: 300 lines, over many pages.
        {"mortgage", {"Canadian", "Option1", "MCalc"}, 5},
        {"savings", {"Savings", "SCalc"}, 1},
        // Net worth calculates first, as its To Printer button does.
        {"net worth", {"Networth"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.clicks);
        answerPrintHeader(QStringLiteral("Preview of %1").arg(QLatin1StringView(c.name)));
        int pages = 0;
        ModalScripts::push([&](QDialog& dialog) {
            ASSERT_NE(qobject_cast<QPrintPreviewDialog*>(&dialog), nullptr);
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            ASSERT_NE(preview, nullptr);
            preview->updatePreview();
            pages = preview->pageCount();
            dialog.reject();
        });
        ASSERT_TRUE(item("FilePrintPreview")->isEnabled());
        item("FilePrintPreview")->trigger();
        EXPECT_GE(pages, c.leastPages);
        EXPECT_EQ(ModalScripts::pending(), 0);
        container.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
