/*
 * Checks what a screen reader is told about the program's windows, through Qt's accessibility
 * interface. Most tests build one window on the fixture's settings and temporary folder and pass
 * it to expectAccessible, adding pairs of control and label where an input takes its name from a
 * label beside it. The message and question windows must also offer their text as a description,
 * so that it is read along with the button. The last test needs no window and checks how a caption
 * is turned into spoken text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "aboutbox.h"
#include "accessibility.h"
#include "accessiblename.h"
#include "changefnt.h"
#include "filedir.h"
#include "filekinds.h"
#include "filememory.h"
#include "fundcurvalinput.h"
#include "helpwindow.h"
#include "inrecnum.h"
#include "mdicontainer.h"
#include "messagebox.h"
#include "messages.h"
#include "printerheaderinput.h"
#include "settingsfile.h"

using accessibility::accessibleText;
using accessibility::expectAccessible;

namespace {

class Windows : public ::testing::Test {
protected:
    // The menu makes the program's folder current; the next test keeps its own.
    void TearDown() override {
        // No event loop runs between tests, so objects released with deleteLater() would outlive
        // their test. This destroys them while the folder and the store still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(mFolder);
    }

    // Read when the fixture is built, before the test body can change the current folder.
    const QString mFolder = QDir::currentPath();

    // Declared before the store, which is built from its path. TearDown has already left the
    // folder by the time this member removes it.
    QTemporaryDir dir;
    PersonalSettingsStore store{dir.path()};
    PersonalSettings settings;
};

}  // namespace

TEST_F(Windows, ContainerAndMenu) {
    settings.userName = QStringLiteral("Ann Lee");
    {
        // The block closes the file, so its bytes are written out before the container is built.
        QFile file(store.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\"$\",\"Ann Lee\",0\r\n");
    }
    MDIContainer container(settings, store, PlannerFactories{});
    expectAccessible(*container.menu());
    expectAccessible(container);
    // The spoken name is the button's caption, not its object name.
    EXPECT_EQ(accessibleText(container.menu()->findChild<QWidget*>(QStringLiteral("Canadian")),
                             QAccessible::Name)
                  .toStdString(),
              "Planning your Mortgage");
}

TEST_F(Windows, PlaceholderPlanner) {
    MDIContainer container(settings, store, PlannerFactories{});
    // No factory was supplied for any planner, yet the button must still open something: the
    // container's placeholder.
    QTest::mouseClick(container.menu()->findChild<QPushButton*>(QStringLiteral("ToBudget")),
                      Qt::LeftButton);
    // Carries out deletions the click has queued, so the container is examined in its settled
    // state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(container.planner(), nullptr);
    expectAccessible(container);
}

TEST_F(Windows, Personalize) {
    ChangeFnt window(settings, store);
    // Each pair is an input and the label that has to name it.
    expectAccessible(window, {{"InCurrency", "Label3"}, {"InMyName", "Label2"}});
}

TEST_F(Windows, AboutNotice) {
    AboutBox box;
    expectAccessible(box);
}

TEST_F(Windows, HelpWindow) {
    const QString path = dir.filePath(QStringLiteral("help.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("How to use the program.\n");
    }
    ::HelpWindow window;
    ASSERT_TRUE(window.load(path));
    expectAccessible(window);
    // Announced as a window with its title.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&window);
    // Qt keeps ownership of the interface, so the test does not delete it.
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Window);
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), "Kestrova Help");
}

TEST_F(Windows, MessageWindowReadsItsMessage) {
    Amsgbox box(kMsgNoPrintData);
    expectAccessible(box);
    const QString message =
        box.findChild<QPlainTextEdit*>(QStringLiteral("Textmsg"))->toPlainText();
    // Without this, an empty message would match an empty description and the checks below would
    // prove nothing.
    ASSERT_FALSE(message.isEmpty());
    // The focus starts on the button; what it reads includes the message.
    EXPECT_EQ(accessibleText(box.findChild<QWidget*>(QStringLiteral("AmsgExit")),
                             QAccessible::Description)
                  .toStdString(),
              message.toStdString());
    // The window itself carries the message too, for readers that announce the window before the
    // focused button.
    EXPECT_EQ(accessibleText(&box, QAccessible::Description).toStdString(), message.toStdString());
}

TEST_F(Windows, QuestionWindowReadsItsQuestion) {
    AllYesNo box(kAskContinuePrintout);
    expectAccessible(box);
    const QString question = box.findChild<QLabel*>(QStringLiteral("Label1"))->text();
    ASSERT_FALSE(question.isEmpty());
    EXPECT_EQ(
        accessibleText(box.findChild<QWidget*>(QStringLiteral("AllYes")), QAccessible::Description)
            .toStdString(),
        question.toStdString());
    EXPECT_EQ(accessibleText(&box, QAccessible::Description).toStdString(), question.toStdString());
}

TEST_F(Windows, SaveQuestionReadsItsQuestionFromItsFirstButton) {
    SaveChanges box(QStringLiteral("The budget"));
    expectAccessible(box);
    const QString question = box.findChild<QLabel*>(QStringLiteral("Label1"))->text();
    // The text passed to the constructor becomes the start of the question.
    EXPECT_TRUE(question.startsWith(QStringLiteral("The budget has changes")));
    EXPECT_EQ(accessibleText(box.findChild<QWidget*>(QStringLiteral("SaveChangesSave")),
                             QAccessible::Description)
                  .toStdString(),
              question.toStdString());
}

TEST_F(Windows, PrintHeaderDialog) {
    PrinterHeaderInput dialog;
    expectAccessible(dialog, {{"InFName", "FName"}});
}

TEST_F(Windows, RecordNumberDialogs) {
    // The same class serves two purposes, so its label is checked against the input in both forms.
    for (bool deleting : {false, true}) {
        InRecNum dialog({.deleting = deleting});
        expectAccessible(dialog, {{"CurVal", "Label1"}});
    }
}

TEST_F(Windows, LineNumberDialog) {
    FundCurValInput dialog(0);
    expectAccessible(dialog, {{"CurVal", "Label1"}});
    EXPECT_EQ(
        accessibleText(dialog.findChild<QWidget*>(QStringLiteral("CurVal")), QAccessible::Name)
            .toStdString(),
        "Insert a blank line at line number");
}

TEST_F(Windows, FileDialog) {
    // The temporary QFile closes at the end of the statement and leaves an empty file, so the
    // dialog opens on a folder that has an entry.
    QFile(dir.filePath(QStringLiteral("home.umd"))).open(QIODevice::WriteOnly);
    setLastChosenFolder(dir.path() + u'/');
    for (bool saveAs : {false, true}) {
        // The names below belong to the child widgets of Qt's own dialog; a native platform dialog
        // has no such widgets to find.
        FileDir dialog(kFileKindMortgage, saveAs, QString());
        // Qt's file dialog, with its own labels.
        expectAccessible(dialog, {{"fileNameEdit", "fileNameLabel"},
                                  {"fileTypeCombo", "fileTypeLabel"},
                                  {"lookInCombo", "lookInLabel"}});
    }
}

// A single "&" marks the shortcut letter and is dropped, while "&&" stands for one real "&". A
// lone "&" has no letter to mark and stays. Runs of blanks become one, and blanks at either end
// go.
TEST(SpokenCaption, DropsTheMarkerAndFoldsBlanks) {
    struct Case {
        const char* caption;
        const char* spoken;
    } const cases[] = {
        {"E&xit to Menu", "Exit to Menu"},
        {" Principal amount of             mortgage.", "Principal amount of mortgage."},
        {" Type in record number  to delete ", "Type in record number to delete"},
        {"Income && Expenses", "Income & Expenses"},
        {"&", "&"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // Compared as std::string, so that a failure prints readable text, followed by the caption
        // it came from.
        EXPECT_EQ(spokenCaption(QString::fromLatin1(c.caption)).toStdString(), c.spoken)
            << c.caption;
    }
}
