/*
 * Checks the Personalize window, from the settings it shows to the line it writes on exit. The
 * fixture's settings object is shared with the window: entries and font choices appear in it while
 * the window is open, and the exit button has the store write them to a file in a temporary
 * folder. Tests therefore arrange the settings or the file first, call open(), work the controls,
 * and then compare both the object and the file's bytes. The last tests make the save fail and
 * check that the message gives the reason, the old file survives and the new values stay in
 * effect.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

#include "changefnt.h"
#include "filebytes.h"
#include "modal.h"
#include "safefilewriter.h"
#include "savefaults.h"
#include "settingsfile.h"
#include "windowtesting.h"

namespace {

class Personalize : public ::testing::Test {
protected:
    void SetUp() override {
        settings.currencySymbol = QStringLiteral("$");
        settings.userName = QStringLiteral("Old Name");
    }

    // Opens the window as the menu does, on the current settings.
    void open() {
        // May be called repeatedly in one test. The assignment destroys the previous window, so
        // the control pointers below must be looked up again or they would point into the
        // destroyed one.
        window = std::make_unique<ChangeFnt>(settings, store);
        showActive(window.get());
        ASSERT_TRUE(window->isActiveWindow());
        currency = window->findChild<QLineEdit*>(QStringLiteral("InCurrency"));
        name = window->findChild<QLineEdit*>(QStringLiteral("InMyName"));
        standardFont = window->findChild<QRadioButton*>(QStringLiteral("Option1"));
        courierFont = window->findChild<QRadioButton*>(QStringLiteral("Option2"));
        exitFonts = window->findChild<QPushButton*>(QStringLiteral("ExitFonts"));
        // A fatal failure here ends only open(), not the test that called it.
        ASSERT_TRUE(currency && name && standardFont && courierFont && exitFonts);
    }
    // A file that cannot be opened gives empty bytes, so a missing file, an empty one and a
    // directory of that name look the same.
    QByteArray fileBytes() const {
        QFile file(store.filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The next dialog is a message; its text goes to `told`.
    void expectMessage() {
        // Must be pushed before the click that brings up the message, since that click does not
        // return until the message is closed. The cast is unchecked, so the next dialog has to be
        // a QMessageBox.
        ModalScripts::push([this](QDialog& dialog) {
            told = static_cast<QMessageBox&>(dialog).text();
            dialog.accept();
        });
    }
    void typeName(const QString& text) {
        name->setFocus();
        // Selects the name already in the box, so that the typed keys replace it.
        name->selectAll();
        QTest::keyClicks(name, text);
    }

    // Declared before the store, which takes its path.
    QTemporaryDir dir;
    PersonalSettingsStore store{dir.path()};
    QString told;
    PersonalSettings settings;
    std::unique_ptr<ChangeFnt> window;
    QLineEdit* currency = nullptr;
    QLineEdit* name = nullptr;
    QRadioButton* standardFont = nullptr;
    QRadioButton* courierFont = nullptr;
    QPushButton* exitFonts = nullptr;
};

}  // namespace

TEST_F(Personalize, LoadsTheCurrentSettings) {
    settings.printerFontChoice = 1;
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Personalize"));
    // A symbol of one character is shown with a blank in front; the stored symbol has none.
    EXPECT_EQ(currency->text(), QStringLiteral(" $"));
    EXPECT_EQ(name->text(), QStringLiteral("Old Name"));
    EXPECT_TRUE(courierFont->isChecked());
    EXPECT_FALSE(standardFont->isChecked());
    EXPECT_EQ(currency->accessibleName(), QStringLiteral("Change Currency Symbol"));
    EXPECT_EQ(name->accessibleName(), QStringLiteral("Type in your name"));
}

TEST_F(Personalize, OnlyAFontFieldOfZeroChoosesTheStandardFont) {
    // The font is the second field of the line. 0 gives the standard font; 1 and also 2 give
    // Courier.
    for (const char* field : {"0", "1", "2"}) {
        SCOPED_TRACE(field);
        QFile file(store.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\"$\",") + field + ",\"Ann\"\r\n");
        // Closing writes the buffered bytes out, so that the load below sees them.
        file.close();
        store.load(settings);
        open();
        // The string_view makes this compare characters; two plain const char pointers would be
        // compared by address.
        EXPECT_EQ(standardFont->isChecked(), field == std::string_view("0"));
        EXPECT_EQ(courierFont->isChecked(), field != std::string_view("0"));
    }
}

TEST_F(Personalize, TypedSymbolsAreStoredWithoutTheBlankInFront) {
    struct Case {
        const char* typed;
        const char* shown;   // after leaving the box
        const char* stored;  // CurrencySymbol after "Exit to Menu"
    };
    // In the last row the quotes do not use up the two places: of three keys only R arrives, and
    // as a single character it gets the blank in front. The pound sign is two bytes in UTF-8 but
    // one character, so it is treated the same way.
    const Case cases[] = {
        {"kr", "kr", "kr"},
        {"EUR", "EU", "EU"},                    // the box holds two characters
        {"\xC2\xA3", " \xC2\xA3", "\xC2\xA3"},  // one character shows a blank in front
        {"\"R\"", " R", "R"},                   // double quotes are refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        open();  // a fresh edit session: nothing is left over from another window
        currency->setFocus();
        QTest::keyClicks(currency, QString::fromUtf8(c.typed));
        // The edit starts with the first key, which also replaces the symbol shown before, and
        // ends when the box is left.
        EXPECT_TRUE(window->editSession().started());
        QTest::keyClick(currency, Qt::Key_Tab);
        EXPECT_EQ(currency->text(), QString::fromUtf8(c.shown));
        EXPECT_FALSE(window->editSession().started());
        QTest::mouseClick(exitFonts, Qt::LeftButton);
        EXPECT_EQ(settings.currencySymbol, QString::fromUtf8(c.stored));
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(Personalize, ClickingTheSymbolBoxEmptiesItAndAnEmptySymbolBecomesDollar) {
    settings.currencySymbol = QStringLiteral("kr");
    open();
    QTest::mouseClick(currency, Qt::LeftButton);
    EXPECT_EQ(currency->text(), QString());
    EXPECT_TRUE(window->editSession().started());
    QTest::keyClick(currency, Qt::Key_Return);
    EXPECT_TRUE(name->hasFocus());
    // An empty symbol is shown as two blanks, but it is stored as empty text.
    EXPECT_EQ(currency->text(), QStringLiteral("  "));
    QTest::mouseClick(exitFonts, Qt::LeftButton);
    EXPECT_EQ(settings.currencySymbol, QString());
    EXPECT_EQ(fileBytes(), QByteArray("\"\",0,\"Old Name\"\r\n"));

    // A separate object shows that the dollar sign comes from reading the file; the file and the
    // settings of this run keep the empty symbol.
    PersonalSettings next;
    store.load(next);
    EXPECT_EQ(next.currencySymbol, QStringLiteral("$"));
}

TEST_F(Personalize, EnterMovesFromSymbolToNameToExitAndTheNameIsStored) {
    open();
    currency->setFocus();
    QTest::keyClick(currency, Qt::Key_Return);
    ASSERT_TRUE(name->hasFocus());
    name->selectAll();
    // The file puts the name between double quotes, so the box refuses quotes inside it.
    QTest::keyClicks(name, QStringLiteral("Mia \"Q\" Berg"));
    EXPECT_EQ(name->text(), QStringLiteral("Mia Q Berg"));
    // Key_Enter is the key on the number pad and Key_Return the main one; both move on.
    QTest::keyClick(name, Qt::Key_Enter);
    EXPECT_TRUE(exitFonts->hasFocus());
    // The name is stored on leaving the box, before the exit button is used.
    EXPECT_EQ(settings.userName, QStringLiteral("Mia Q Berg"));
    QTest::keyClick(exitFonts, Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(fileBytes(), QByteArray("\"$\",0,\"Mia Q Berg\"\r\n"));
}

TEST_F(Personalize, FontChoiceTakesEffectAtOnce) {
    open();
    QTest::mouseClick(courierFont, Qt::LeftButton);
    EXPECT_EQ(settings.printerFontChoice, 1);
    standardFont->setFocus();
    // On its circle: an option takes clicks on its circle and caption only.
    QTest::mouseClick(standardFont, Qt::LeftButton, {}, QPoint(8, standardFont->height() / 2));
    EXPECT_EQ(settings.printerFontChoice, 0);
    // An arrow key moves within the option group and selects as it goes, so the setting follows
    // without a click.
    QTest::keyClick(standardFont, Qt::Key_Down);
    EXPECT_TRUE(courierFont->isChecked());
    EXPECT_EQ(settings.printerFontChoice, 1);
    QTest::keyClick(courierFont, Qt::Key_Tab);
    ASSERT_TRUE(exitFonts->hasFocus());
    QTest::keyClick(exitFonts, Qt::Key_Space);
    EXPECT_EQ(fileBytes(), QByteArray("\"$\",1,\"Old Name\"\r\n"));
}

TEST_F(Personalize, PastedTextLosesItsDoubleQuotes) {
    open();
    QGuiApplication::clipboard()->setText(QStringLiteral("\"Al\" Ray"));
    name->setFocus();
    name->clear();
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name->text(), QStringLiteral("Al Ray"));

    QGuiApplication::clipboard()->setText(QStringLiteral("\"Fr"));
    // Ends any edit begun in the name box, so that the paste below starts a new one and replaces
    // the " $" shown.
    window->editSession().end();
    currency->setFocus();
    QTest::keyClick(currency, Qt::Key_V, Qt::ControlModifier);
    // The quote is removed before the limit of two characters applies; cut first, the text would
    // have been reduced to "F".
    EXPECT_EQ(currency->text(), QStringLiteral("Fr"));
}

TEST_F(Personalize, AFileThatCannotBeWrittenIsNamedAndTheValuesStay) {
    // A directory with the settings file's name makes the write fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QLatin1StringView(kSettingsFileName)));
    open();
    expectMessage();
    typeName(QStringLiteral("New Name"));
    QTest::mouseClick(courierFont, Qt::LeftButton);
    QTest::mouseClick(exitFonts, Qt::LeftButton);
    // This fixture has no such check in TearDown, so the test itself confirms that the message
    // appeared.
    EXPECT_EQ(ModalScripts::pending(), 0);
    EXPECT_TRUE(told.endsWith(QDir::toNativeSeparators(store.filePath()) +
                              QStringLiteral(" could not be written: Is a directory")))
        << told.toStdString();
    EXPECT_FALSE(window->isVisible());

    // The menu's next reading keeps what was set in this run.
    store.load(settings);
    // Reading the settings again after a failed save must not bring back older values.
    EXPECT_EQ(settings.userName, QStringLiteral("New Name"));
    EXPECT_EQ(settings.printerFontChoice, 1);
}

TEST_F(Personalize, AFullDiskKeepsTheOldFileAndSaysWhy) {
    {
        QFile file(store.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\"$\",0,\"Old Name\"\r\n");
    }
    const QByteArray old = fileBytes();
    open();
    expectMessage();
    typeName(QStringLiteral("New Name"));
    {
        // The fault covers only the save on exit; it ends with this block, before the file is read
        // back.
        const WriteFaultInjection fault(WriteStep::Write, ENOSPC);
        QTest::mouseClick(exitFonts, Qt::LeftButton);
    }
    EXPECT_EQ(told, QStringLiteral("The settings could not be saved. They stay in effect until "
                                   "you leave the program.\n%1 could not be written: No space "
                                   "left on device")
                        .arg(QDir::toNativeSeparators(store.filePath())));
    // The write failed partway through the save, yet the old line is intact: a failed save must
    // not cost the user the previous settings.
    EXPECT_EQ(fileBytes(), old);
    EXPECT_EQ(settings.userName, QStringLiteral("New Name"));
}

// Every way the settings save can fail: the window says why, "Personal.ksp" keeps its
// old line (or stays the directory it was), and the new values stay in effect.
TEST_F(Personalize, EverySaveFaultIsToldAndKeepsTheOldFile) {
    const QByteArray old = "\"$\",0,\"Old Name\"\r\n";
    const QString file = QLatin1StringView(kSettingsFileName);
    for (const SaveFault& fault : saveFaults()) {
        SCOPED_TRACE(fault.what);
        if (fault.atDirectory()) {
            // An earlier round may have left the file in place, and mkdir fails while a file has
            // that name.
            QFile::remove(store.filePath());
            ASSERT_TRUE(QDir(dir.path()).mkdir(file));
        } else {
            ASSERT_TRUE(writeBytes(store.filePath(), old));
        }
        // The previous round left the new values in the shared object, so they are set back;
        // otherwise this round would change nothing.
        settings.userName = QStringLiteral("Old Name");
        settings.printerFontChoice = 0;
        // Keeps the previous round's message from passing for this one.
        told.clear();
        open();
        expectMessage();
        typeName(QStringLiteral("New Name"));
        QTest::mouseClick(courierFont, Qt::LeftButton);
        {
            // Arranged after the window is open and kept only for the click, so that nothing but
            // the save on exit meets the fault.
            const ArrangedSaveFault arranged(fault, dir.path());
            ASSERT_TRUE(arranged.ready()) << "the folder could not be made read-only";
            QTest::mouseClick(exitFonts, Qt::LeftButton);
        }
        EXPECT_EQ(ModalScripts::pending(), 0);
        const QStringList lines = told.split(u'\n');
        // Fatal, because the checks below index both lines: the fixed sentence and then the
        // reason.
        ASSERT_EQ(lines.size(), 2) << told.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("The settings could not be saved. They stay in effect "
                                           "until you leave the program."));
        EXPECT_TRUE(fault.explains(lines[1], store.filePath())) << lines[1].toStdString();
        // Nothing but the settings entry may remain, so a failed save has to clear away any file
        // it wrote on the side.
        EXPECT_EQ(folderEntries(dir.path()), QStringList{file});
        if (fault.atDirectory()) {
            EXPECT_TRUE(QFileInfo(store.filePath()).isDir());
            // Clears the name, so that the next round can write a file there.
            ASSERT_TRUE(QDir(dir.path()).rmdir(file));
        } else {
            EXPECT_EQ(fileBytes(), old);
        }
        EXPECT_EQ(settings.userName, QStringLiteral("New Name"));
        EXPECT_EQ(settings.printerFontChoice, 1);
        store.load(settings);  // the menu's next reading keeps what was set in this run
        EXPECT_EQ(settings.userName, QStringLiteral("New Name"));
    }
}
