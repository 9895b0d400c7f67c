/*
 * Runs the main container through its life: start, menu, planner windows, dialogs, resizing, help
 * and exit. The fixture gives each test its own settings folder, and start() builds the container
 * on it, so files have to be written before that call unless a later reread is what is tested.
 * Commands go through real button clicks, and a click that opens a modal dialog needs its script
 * queued beforehand. Windows closed by a command are deleted later through the event queue, which
 * the fixture empties so that the container's pointers can be checked.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "dates.h"
#include "helpwindow.h"
#include "mdicontainer.h"
#include "modal.h"
#include "placement.h"
#include "settingsfile.h"
#include "windowtesting.h"

namespace {

// The container works on the fixture's own `settings`, so tests can read there what it loaded and
// can change values behind its back.
class Container : public ::testing::Test {
protected:
    void TearDown() override {
        // Destroyed first, while the settings, store and factories it was built with still exist;
        // the next line then carries out the deletions its windows left in the queue.
        container.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Checked for each test of the fixture: a script still waiting means that an expected
        // dialog never opened.
        EXPECT_EQ(ModalScripts::pending(), 0);
    }

    // The file closes when this helper returns, so its whole content is on disk before the
    // container reads it. The old content is replaced, not added to.
    void writeSettings(const QByteArray& line) {
        QFile file(store.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(line);
    }
    void start() {
        container = std::make_unique<MDIContainer>(settings, store, factories);
        showActive(container.get());
        ASSERT_TRUE(container->isActiveWindow());
    }
    // Lets windows closed by a command go away, as the event loop would.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Looks the button up afresh on each call, because the menu goes away when a planner opens and
    // an earlier pointer would be stale.
    QPushButton* menuButton(const char* name) {
        MenuMain* menu = container->menu();
        EXPECT_NE(menu, nullptr);
        return menu != nullptr ? menu->findChild<QPushButton*>(QLatin1StringView(name)) : nullptr;
    }
    // The widget may be deleted by the time this returns, as the Exit button of a planner is, so
    // callers must not use its pointer again. If the click opens a modal dialog, the call lasts
    // until that dialog has closed.
    void click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton);
        settle();
    }
    QLabel* nameLabel() { return container->menu()->findChild<QLabel*>(QStringLiteral("MyName")); }
    // A child window sits inside a frame of the MDI area, and it is the frame that moves.
    QPoint childPosition(QWidget* child) { return child->parentWidget()->pos(); }
    static QPoint pixels(QPoint twips) {
        return {twipsToPixels(twips.x()), twipsToPixels(twips.y())};
    }

    // Declared first because `store` takes its path while the members are being built.
    QTemporaryDir dir;
    PersonalSettingsStore store{dir.path()};
    PersonalSettings settings;
    PlannerFactories factories;
    std::unique_ptr<MDIContainer> container;
};

}  // namespace

TEST_F(Container, StartsWithTheMenuAndDefaultsWhenThereIsNoSettingsFile) {
    start();
    EXPECT_EQ(container->windowTitle(), QStringLiteral("Kestrova Menu"));
    ASSERT_NE(container->menu(), nullptr);
    EXPECT_FALSE(nameLabel()->isVisible());
    EXPECT_EQ(settings.currencySymbol, QStringLiteral("$"));
    EXPECT_EQ(settings.printerFontChoice, 0);
    // Starting also makes the settings folder the current one for the whole process.
    EXPECT_EQ(QDir::current().absolutePath(), QDir(dir.path()).absolutePath());
    auto* title = container->menu()->findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Kestrova"));
    EXPECT_EQ(title->font().pointSize(), 24);
    EXPECT_EQ(container->area()->subWindowList().size(), 1);
}

TEST_F(Container, ShowsTheSettingsOfTheFile) {
    // The line holds the currency symbol, the printer font choice and the user name. The three
    // bytes are the euro sign in UTF-8, so this also checks how the file is decoded.
    writeSettings("\"\xE2\x82\xAC\",1,\"Ana Ortega\"\r\n");
    start();
    EXPECT_TRUE(nameLabel()->isVisible());
    EXPECT_EQ(nameLabel()->text(), QStringLiteral("Ana Ortega"));
    EXPECT_EQ(settings.currencySymbol, QStringLiteral("\u20AC"));
    EXPECT_EQ(settings.printerFontChoice, 1);
}

// An empty symbol falls back to the default, while an empty name stays empty and hides its label.
TEST_F(Container, AnEmptyCurrencyFieldStillGivesDollar) {
    writeSettings("\"\",0,\"\"\r\n");
    start();
    EXPECT_EQ(settings.currencySymbol, QStringLiteral("$"));
    EXPECT_FALSE(nameLabel()->isVisible());
}

// The tab order is not the order from top to bottom: Networth stands at 3450, between Canadian at
// 2950 and HowTo at 3950, but is reached last.
TEST_F(Container, MenuButtonsStandInTheirPlacesAndTabOrder) {
    start();
    const char* tabOrder[] = {"ToBudget", "Savings", "LoanPmt",    "Canadian", "HowTo",
                              "About",    "PTrFnt",  "ExitButten", "Networth"};
    const int tops[] = {1485, 1950, 2450, 2950, 3950, 4450, 4950, 5450, 3450};
    QWidget* focus = menuButton("ToBudget");
    ASSERT_TRUE(focus->hasFocus());
    for (size_t i = 0; i < std::size(tabOrder); ++i) {
        SCOPED_TRACE(tabOrder[i]);
        QPushButton* button = menuButton(tabOrder[i]);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), twipsRect(3450, tops[i], 2700, 400));
        EXPECT_EQ(button->accessibleName(), button->text().remove(u'&'));
        EXPECT_EQ(QApplication::focusWidget(), button);
        // Tab moves the focus on, and the next round checks that it arrived at the next name in
        // the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(menuButton("Canadian")->text(), QStringLiteral("Planning your &Mortgage"));
    EXPECT_EQ(menuButton("PTrFnt")->text(), QStringLiteral("Personali&ze Settings"));
}

// No factory is set here, and the container still opens a window with the right name and an Exit
// button. Loans and mortgages share the window name MortgageCalc, so the title is what tells the
// two modes apart.
TEST_F(Container, PlannerCommandsCloseTheMenuAndOpenTheirWindow) {
    struct Case {
        const char* button;
        const char* window;
        const char* title;  // loan or mortgage tables: the mode the window opens in
    };
    const Case cases[] = {
        {"ToBudget", "Budget", "Budget Planner"},
        {"Savings", "SavingsCalc", "Savings and Investment Growth"},
        {"LoanPmt", "MortgageCalc", "Personal Loan Tables"},
        {"Canadian", "MortgageCalc", "Mortgage Tables"},
        {"Networth", "NetWorthCalc", "Net Worth Statement"},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        click(menuButton(c.button));
        EXPECT_EQ(container->menu(), nullptr);
        ASSERT_NE(container->planner(), nullptr);
        EXPECT_EQ(container->planner()->objectName(), QLatin1StringView(c.window));
        // The planner takes the menu's place; the two are never open side by side.
        EXPECT_EQ(container->area()->subWindowList().size(), 1);
        EXPECT_EQ(container->windowTitle(), QLatin1StringView(c.title));
        // Coming back opens the menu again, and the next round finds its button there.
        click(container->planner()->findChild<QPushButton*>(QStringLiteral("Exit")));
        ASSERT_NE(container->menu(), nullptr);
        EXPECT_EQ(container->planner(), nullptr);
        EXPECT_EQ(container->windowTitle(), QStringLiteral("Kestrova Menu"));
    }
}

// The title is set through the host while the factory is still running, before the container has
// the window in hand, and it must last once the window is open.
TEST_F(Container, AFactoryBuildsThePlannerWindowWithTheHost) {
    PlannerHost* seenHost = nullptr;
    factories.mortgage = [&](PersonalSettings&, PlannerHost& host) -> QWidget* {
        seenHost = &host;
        host.setTitle(QStringLiteral("Mortgage Tables"));
        auto* window = new QWidget;
        window->setObjectName(QStringLiteral("MortgageCalc"));
        return window;
    };
    start();
    click(menuButton("Canadian"));
    EXPECT_EQ(seenHost, container.get());
    EXPECT_EQ(container->windowTitle(), QStringLiteral("Mortgage Tables"));
    // The way a planner goes back by itself. It does not pass through click(), so the closed
    // window needs settle() to be deleted.
    container->exitToMenu();
    settle();
    EXPECT_NE(container->menu(), nullptr);
}

// The file wins over memory on the way back: the name changed in `settings` is lost and "Second"
// is shown. Whatever a planner changes in the settings has to be saved before it exits.
TEST_F(Container, ReturningFromAPlannerRereadsSettings) {
    writeSettings("\"$\",0,\"First\"\r\n");
    start();
    click(menuButton("Canadian"));
    settings.userName = QStringLiteral("changed in memory");
    writeSettings("\"kr\",1,\"Second\"\r\n");
    click(container->planner()->findChild<QPushButton*>(QStringLiteral("Exit")));
    EXPECT_EQ(settings.userName, QStringLiteral("Second"));
    EXPECT_EQ(settings.currencySymbol, QStringLiteral("kr"));
    EXPECT_EQ(nameLabel()->text(), QStringLiteral("Second"));
}

TEST_F(Container, AboutAndPersonalizeKeepTheMenu) {
    start();
    // Kept to compare pointers: the dialogs open over the menu, which must remain the very same
    // object.
    MenuMain* menu = container->menu();
    QString aboutText;
    ModalScripts::push([&](QDialog& dialog) {
        // Copied out inside the script, since the label goes away with the dialog.
        aboutText = dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text();
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OK"));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    click(menuButton("About"));
    // The program's own name (no platform in it), its version and its licence.
    EXPECT_TRUE(aboutText.startsWith(QStringLiteral("Kestrova\n"))) << aboutText.toStdString();
    EXPECT_TRUE(aboutText.contains(QStringLiteral("Version " KESTROVA_VERSION)));
    EXPECT_TRUE(aboutText.contains(QStringLiteral("licence")));
    EXPECT_EQ(container->menu(), menu);

    ModalScripts::push([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("ChangeFnt"));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("InMyName"));
        // The focus is needed so that leaving the box counts as the end of an edit.
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Lee Park"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ExitFonts")),
                          Qt::LeftButton);
    });
    click(menuButton("PTrFnt"));
    EXPECT_EQ(container->menu(), menu);
    // The label changes as soon as the dialog closes, without a detour through a planner.
    EXPECT_TRUE(nameLabel()->isVisible());
    EXPECT_EQ(nameLabel()->text(), QStringLiteral("Lee Park"));
}

TEST_F(Container, ANewNameSurvivesAFileThatCannotBeWritten) {
    // A folder under the settings file's name makes writing fail whatever rights the test runs
    // with; a read-only file would not stop a privileged user.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QLatin1StringView(kSettingsFileName)));
    start();
    ModalScripts::push([](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("InMyName"));
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Lee Park"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ExitFonts")),
                          Qt::LeftButton);
    });
    QString told;
    // The second script is for the message about the failed save, so the two must be queued in
    // this order. The cast relies on that dialog being a message box.
    ModalScripts::push([&](QDialog& dialog) { told = static_cast<QMessageBox&>(dialog).text(); });
    click(menuButton("PTrFnt"));
    EXPECT_TRUE(told.contains(QStringLiteral("Personal.ksp")));
    // Opening a planner and returning rereads the settings. With no file to read, the name in
    // memory must not fall back to the default.
    click(menuButton("ToBudget"));
    click(container->planner()->findChild<QPushButton*>(QStringLiteral("Exit")));
    EXPECT_EQ(settings.userName, QStringLiteral("Lee Park"));
    EXPECT_EQ(nameLabel()->text(), QStringLiteral("Lee Park"));
}

TEST_F(Container, ChildWindowsFollowTheSizeOfTheContainer) {
    // Built without start(), which would show the container and so size it at once.
    container = std::make_unique<MDIContainer>(settings, store, factories);
    // Before the container has been sized once, the small layout applies.
    EXPECT_EQ(container->windowSizeClass(), 0);
    EXPECT_EQ(childPosition(container->menu()), pixels({0, 0}));

    container->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(container.get()));
    EXPECT_EQ(container->windowSizeClass(), 6810);
    EXPECT_EQ(childPosition(container->menu()), pixels({0, 0}));

    // Nothing of the menu lies left of or above the container's inner area.
    for (QWidget* control : container->menu()->findChildren<QWidget*>()) {
        // Hidden controls are left out, such as the name label when no name is set.
        if (!control->isVisible()) continue;
        const QPoint corner = control->mapTo(container->area()->viewport(), QPoint(0, 0));
        EXPECT_GE(corner.x(), 0) << control->objectName().toStdString();
        EXPECT_GE(corner.y(), 0) << control->objectName().toStdString();
    }

    // 9000 twips lie above the limit of 8500, so the class becomes 8670 and the menu moves to
    // 1000, 1000.
    container->resize(container->width(), twipsToPixels(9000));
    EXPECT_EQ(container->windowSizeClass(), 8670);
    EXPECT_EQ(childPosition(container->menu()), pixels({1000, 1000}));

    // The graph window and the planner behind it both move.
    click(menuButton("Savings"));
    container->openGraph(ChartPoints());
    ASSERT_NE(container->graph(), nullptr);
    // 7230 is below the limit again, so both windows return to the corner, including the planner
    // that the graph covers.
    container->resize(container->width(), twipsToPixels(7230));
    EXPECT_EQ(container->windowSizeClass(), 6810);
    EXPECT_EQ(childPosition(container->graph()), pixels({0, 0}));
    EXPECT_EQ(childPosition(container->planner()), pixels({0, 0}));
    click(container->graph()->findChild<QPushButton*>(QStringLiteral("Exit")));
    EXPECT_EQ(container->graph(), nullptr);
    // Closing the graph must bring the planner back to the front, not leave the area without an
    // active window.
    EXPECT_EQ(container->area()->activeSubWindow()->widget(), container->planner());
}

// The limit itself still counts as small: 8500 gives 6810 and 8501 gives 8670. Class 0, a
// container not sized yet, uses the places of the small layout.
TEST(Placement, TheLargeLayoutStartsAbove8500Twips) {
    EXPECT_EQ(windowSizeClassFor(8500), 6810);
    EXPECT_EQ(windowSizeClassFor(8501), 8670);
    EXPECT_EQ(childPositionTwips(0), QPoint(0, 0));
    EXPECT_EQ(childPositionTwips(6810), QPoint(0, 0));
    EXPECT_EQ(childPositionTwips(8670), QPoint(1000, 1000));
    EXPECT_EQ(dialogOffsetTwips(DialogKind::About, 8670), QPoint(3500, 2680));
    EXPECT_EQ(dialogOffsetTwips(DialogKind::About, 0), QPoint(2400, 1670));
    EXPECT_EQ(dialogOffsetTwips(DialogKind::Personalize, 8670), QPoint(4000, 2800));
    EXPECT_EQ(dialogOffsetTwips(DialogKind::Personalize, 6810), QPoint(3060, 1780));
}

// The offset counts from the corner of the container's frame, title bar included. The container
// keeps its first size here, so the offset of the small layout applies.
TEST_F(Container, DialogsArePlacedAgainstTheContainer) {
    start();
    QPoint placed;
    ModalScripts::push([&](QDialog& dialog) { placed = dialog.pos(); });
    click(menuButton("About"));
    EXPECT_EQ(placed, container->frameGeometry().topLeft() + pixels({2400, 1670}));
}

TEST_F(Container, HowToAndF1OpenTheHelpFile) {
    // The help file is put into the settings folder, which becomes the current one at start.
    QFile help(dir.path() + QStringLiteral("/ksvuse.html"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.write("<html><body><p>How to use the menu.</p></body></html>");
    help.close();
    start();
    click(menuButton("HowTo"));
    ASSERT_NE(container->helpWindow(), nullptr);
    EXPECT_TRUE(container->helpWindow()->isMaximized());
    EXPECT_EQ(container->helpWindow()->findChild<QTextBrowser*>()->toPlainText(),
              QStringLiteral("How to use the menu."));
    // Help opens beside the menu, unlike a planner, which replaces it.
    EXPECT_NE(container->menu(), nullptr);
    container->helpWindow()->close();
    // close() just marks the window for deletion; the container's pointer is checked once that has
    // happened.
    settle();
    EXPECT_EQ(container->helpWindow(), nullptr);

    // F1 in a dialog leaves the dialog's box as it was.
    settings.currencySymbol = QStringLiteral("kr");
    QString symbolAfterF1;
    ModalScripts::push([&](QDialog& dialog) {
        auto* symbol = dialog.findChild<QLineEdit*>(QStringLiteral("InCurrency"));
        symbol->setFocus();
        QTest::keyClick(symbol, Qt::Key_F1);
        symbolAfterF1 = symbol->text();
    });
    click(menuButton("PTrFnt"));
    EXPECT_EQ(symbolAfterF1, QStringLiteral("kr"));
    // The help window opened from within the modal dialog is still there after the dialog has
    // closed.
    ASSERT_NE(container->helpWindow(), nullptr);
    container->helpWindow()->close();
    settle();

    // F1 in a planner window.
    click(menuButton("ToBudget"));
    // The key goes to a button inside the planner, so it has to be handled wherever the focus lies
    // in that window.
    QTest::keyClick(container->planner()->findChild<QPushButton*>(QStringLiteral("Exit")),
                    Qt::Key_F1);
    ASSERT_NE(container->helpWindow(), nullptr);
    EXPECT_TRUE(container->helpWindow()->isVisible());
}

namespace {

// A help page with a long section for each of `anchors`, headed by the anchor's name.
QByteArray helpPage(const QStringList& anchors) {
    // Sixty paragraphs make each section taller than the window. With short ones the last section
    // could not be scrolled to the top, and topLine() would read another heading.
    QByteArray page = "<html><body><h1><a name=\"contents\">Contents</a></h1>";
    for (const QString& anchor : anchors) {
        page += "<h2><a name=\"" + anchor.toUtf8() + "\">Section " + anchor.toUtf8() + "</a></h2>";
        for (int i = 0; i < 60; ++i) page += "<p>Text of " + anchor.toUtf8() + ".</p>";
    }
    return page + "</body></html>";
}

// The first line of text the help window shows at its top.
QString topLine(HelpWindow* help) {
    auto* text = help->findChild<QTextBrowser*>();
    // Lets the layout and the scrolling to the anchor finish before the text is looked up.
    QCoreApplication::processEvents();
    // The point lies just inside the top left corner of the visible part, so the block found there
    // is the first line in view.
    return text->cursorForPosition(QPoint(4, 4)).block().text();
}

}  // namespace

// The window with the focus decides the section: F1 looks up an anchor for the menu, a dialog or a
// planner. The page starts with the contents, so a wrong or unknown anchor shows up as a different
// first line.
TEST_F(Container, F1OpensTheSectionOfTheWindowThatHasTheFocus) {
    QFile help(dir.path() + QStringLiteral("/ksvuse.html"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.write(helpPage({QStringLiteral("menu"), QStringLiteral("budget"),
                         QStringLiteral("mortgage"), QStringLiteral("loans"),
                         QStringLiteral("personalize"), QStringLiteral("networth")}));
    help.close();
    start();

    QTest::keyClick(menuButton("About"), Qt::Key_F1);
    ASSERT_NE(container->helpWindow(), nullptr);
    EXPECT_EQ(topLine(container->helpWindow()), QStringLiteral("Section menu"));

    // "How to Use the Program" opens the contents.
    click(menuButton("HowTo"));
    EXPECT_EQ(topLine(container->helpWindow()), QStringLiteral("Contents"));

    QString inDialog;
    ModalScripts::push([&](QDialog& dialog) {
        QTest::keyClick(dialog.findChild<QLineEdit*>(QStringLiteral("InCurrency")), Qt::Key_F1);
        // Read inside the script, while the dialog is still modal, to show that help is already at
        // its section by then.
        inDialog = topLine(container->helpWindow());
        container->helpWindow()->close();
    });
    click(menuButton("PTrFnt"));
    EXPECT_EQ(inDialog, QStringLiteral("Section personalize"));

    struct Case {
        const char* button;
        const char* section;
    };
    // Mortgage and loans use the same planner window, so their sections must follow the mode it
    // was opened in.
    const Case cases[] = {
        {"ToBudget", "Section budget"},
        {"Canadian", "Section mortgage"},
        {"LoanPmt", "Section loans"},
        {"Networth", "Section networth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        click(menuButton(c.button));
        auto* exit = container->planner()->findChild<QPushButton*>(QStringLiteral("Exit"));
        QTest::keyClick(exit, Qt::Key_F1);
        ASSERT_NE(container->helpWindow(), nullptr);
        EXPECT_EQ(topLine(container->helpWindow()), QLatin1StringView(c.section));
        container->helpWindow()->close();
        // This click also lets the closed help window be deleted, so F1 in the next round has to
        // open a new one.
        click(exit);
    }
}

TEST_F(Container, AMissingHelpFileIsReportedAndTheProgramGoesOn) {
    // Not even an installed copy of the program is found.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_DIRS");
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    // The search through the system's data folders now leads to the temporary folder, which holds
    // no help file.
    qputenv("XDG_DATA_DIRS", dir.path().toUtf8());
    // The variable belongs to the whole process, so it is put back even when an assertion ends the
    // test early. A variable that was not set before is removed again, since setting it to an
    // empty text would not be the same.
    const auto restore = qScopeGuard([&] {
        if (wasSet)
            qputenv("XDG_DATA_DIRS", dataDirs);
        else
            qunsetenv("XDG_DATA_DIRS");
    });
    start();
    QString told;
    ModalScripts::push([&](QDialog& dialog) { told = static_cast<QMessageBox&>(dialog).text(); });
    QTest::keyClick(menuButton("About"), Qt::Key_F1);
    EXPECT_TRUE(told.contains(QStringLiteral("ksvuse.html"))) << told.toStdString();
    // A failed load leaves no empty help window behind, and the checks below show that the menu
    // and the container stay as they were.
    EXPECT_EQ(container->helpWindow(), nullptr);
    EXPECT_NE(container->menu(), nullptr);
    EXPECT_TRUE(container->isVisible());
}

TEST_F(Container, ExitFromProgramClosesTheContainer) {
    start();
    click(menuButton("ExitButten"));
    // The fixture still owns the container after it has closed, so asking it whether it is visible
    // is valid.
    EXPECT_FALSE(container->isVisible());
}
