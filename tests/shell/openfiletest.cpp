/*
 * Checks what the main window does with a path handed to it: the ending picks the planner, the
 * planner is asked to read the file, and either it stays open or message 13 appears over the menu.
 * The fixture's factories build FilePlanner windows, which note each path in the fixture's list
 * and accept or refuse as start() was told. Where a message is due, expectMessage() has to be
 * called before openNamedFile(), so that its script is waiting when the dialog opens.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "mdicontainer.h"
#include "modal.h"
#include "plannerwindow.h"
#include "settingsfile.h"
#include "shownmessage.h"
#include "windowtesting.h"

namespace {

// A planner that opens the files it is handed when `accept` says so, and keeps them.
class FilePlanner : public PlannerWindow {
public:
    // The list is held by reference, so it must outlive the window; the fixture owns it and
    // destroys the container first, in TearDown().
    FilePlanner(PersonalSettings& settings, PlannerHost& host, const char* name, bool accept,
                QStringList& opened)
        : PlannerWindow(settings, host, name), mAccept(accept), mOpened(opened) {}

    // On refusal the reason is written through the pointer, so the caller has to pass a string;
    // the text comes back at the end of message 13.
    bool openNamedFile(const QString& path, QString* reason) override {
        mOpened << path;
        if (!mAccept) *reason = QStringLiteral("line 1 has 12 fields, not 15");
        return mAccept;
    }

protected:
    void calculate() override {}
    QString helpText() const override { return {}; }
    QString printJobName() const override { return {}; }
    void printResults(Printer&, const PrintSettings&) override {}
    bool hasResults() const override { return false; }

private:
    bool mAccept;
    QStringList& mOpened;
};

class OpenNamedFile : public ::testing::Test {
protected:
    void SetUp() override { ModalScripts::setEnabled(true); }
    // The order matters: the container goes first, then the deletions left posted are carried out
    // while the fixture's members, which the planners refer to, still exist. They are sent by hand
    // because no event loop runs here to do it.
    void TearDown() override {
        container.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ModalScripts::pending(), 0);
        EXPECT_EQ(ModalScripts::unexpected(), 0);
    }
    void start(bool accept) {
        // The outer lambda fixes the name and mode; the one it returns builds the window when
        // called. It sets mortMode at that moment, which tells the mortgage from the loan factory
        // although both name their window MortgageCalc.
        const auto factory = [this, accept](const char* name, int mode = 0) {
            return [this, accept, name, mode](PersonalSettings& s, PlannerHost& host) -> QWidget* {
                mortMode = mode;
                return new FilePlanner(s, host, name, accept, opened);
            };
        };
        factories.budget = factory("Budget");
        factories.netWorth = factory("NetWorthCalc");
        factories.mortgage = factory("MortgageCalc", 1);
        factories.loan = factory("MortgageCalc", 2);
        container = std::make_unique<MDIContainer>(settings, store, factories);
        showActive(container.get());
    }
    // The next dialog is the message window; its number and text are kept.
    void expectMessage() {
        // The menu is looked at while the message is up. A look after openNamedFile() had returned
        // could not tell whether the menu was there before the message or came after it.
        ModalScripts::push([this](QDialog& dialog) {
            msgNum = shownMessage(dialog);
            message = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Textmsg"))->toPlainText();
            menuUnderMessage = container->menu() != nullptr;
        });
    }
    QString plannerName() const {
        return container->planner() != nullptr ? container->planner()->objectName() : QString();
    }

    // Declared before the store, so the directory exists when its path is taken and is removed
    // after the store is gone.
    QTemporaryDir dir;
    PersonalSettingsStore store{dir.path()};
    PersonalSettings settings;
    PlannerFactories factories;
    std::unique_ptr<MDIContainer> container;
    QStringList opened;
    int mortMode = 0;  // 1 or 2: the mortgage or the loan factory built the window
    int msgNum = 0;
    QString message;
    bool menuUnderMessage = false;
};

}  // namespace

TEST_F(OpenNamedFile, EachKindOpensInItsPlannerInAnyLetterCase) {
    struct Case {
        const char* name;
        const char* window;
        int mortMode;  // 0: neither mortgage factory
    };
    // The endings mix capitals and small letters, and "x.y.uLd" has two dots: what follows the
    // last one decides, so it opens the loan planner with mode 2.
    const Case cases[] = {
        {"home.BGT", "Budget", 0},        {"Worth.nws", "NetWorthCalc", 0},
        {"house.Umd", "MortgageCalc", 1}, {"CAR.ULD", "MortgageCalc", 2},
        {"x.y.uLd", "MortgageCalc", 2},
    };
    start(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the 2 left by "CAR.ULD" would let "x.y.uLd" pass even if no factory had
        // run.
        mortMode = 0;
        const QString path = dir.filePath(QLatin1StringView(c.name));
        opened.clear();
        container->openNamedFile(path);
        EXPECT_EQ(plannerName(), QLatin1StringView(c.window));
        EXPECT_EQ(container->menu(), nullptr);
        EXPECT_EQ(opened, QStringList{path});
        EXPECT_EQ(mortMode, c.mortMode);
        container->exitToMenu();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OpenNamedFile, AFileThePlannerCannotReadShowsMessage13OverTheMenu) {
    start(false);
    const QString path = dir.filePath(QStringLiteral("bad.umd"));
    expectMessage();
    container->openNamedFile(path);
    EXPECT_EQ(opened, QStringList{path});
    EXPECT_EQ(msgNum, 13);
    EXPECT_EQ(message, QStringLiteral("File not found or wrong format. Check Filename and/or "
                                      "Directory.\n") +
                           QDir::toNativeSeparators(path) +
                           QStringLiteral(" could not be read: line 1 has 12 fields, not 15"));
    EXPECT_TRUE(menuUnderMessage);
    EXPECT_EQ(container->planner(), nullptr);
    EXPECT_NE(container->menu(), nullptr);
    EXPECT_EQ(container->windowTitle(), QStringLiteral("Kestrova Menu"));
}

TEST_F(OpenNamedFile, APlannerWithoutFilesOrAnotherNameKeepsTheMenu) {
    start(true);
    factories.budget = {};  // a stand-in window, which opens no file
    // A new container takes the place of the one from start(), which was built with the budget
    // factory still set. It is constructed before the assignment destroys the old one.
    container = std::make_unique<MDIContainer>(settings, store, factories);
    showActive(container.get());
    const std::pair<const char*, const char*> cases[] = {
        {"home.bgt", "this planner cannot open files yet"},
        {"notes.txt", "not a budget, net worth, mortgage or loan file"},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QLatin1StringView(name));
        expectMessage();
        container->openNamedFile(path);
        EXPECT_EQ(msgNum, 13);
        EXPECT_TRUE(
            message.endsWith(QStringLiteral(" could not be read: ") + QLatin1StringView(reason)))
            << message.toStdString();
        EXPECT_TRUE(menuUnderMessage);
        EXPECT_EQ(container->planner(), nullptr);
    }
    // Neither path reached a FilePlanner: the first has a known ending but no planner to read it,
    // the second is turned down for its ending.
    EXPECT_TRUE(opened.isEmpty());
}
