/*
 * Sends single keys to `typeWorthKey` and checks the cell text, the stored row and the outcome of
 * each key. The cursor remembers the cell and a buffer of what was typed there; `moveTo` starts
 * that buffer afresh, so a test moves first and types afterwards. Keys that are dropped, refused
 * or over the row limit leave the cell text alone.
 */
#include <gtest/gtest.h>

#include "localescope.h"
#include "worthtestsupport.h"
#include "worthtyping.h"

namespace {

using Outcome = WorthKeyResult::Outcome;

// Types `keys` into the remembered cell as the grid would, keeping the cell text the
// grid shows.
struct TypingSheet {
    WorthSheet sheet;
    WorthCursor cursor;
    QString cell;
    std::vector<Outcome> outcomes;

    // Returns the cell text after each key, one entry per key even if nothing changed. `outcomes`
    // keeps growing over several calls on the same object.
    QStringList type(const QString& keys) {
        QStringList shown;
        for (const QChar key : keys) {
            const WorthKeyResult result = typeWorthKey(sheet, cursor, key, cell);
            outcomes.push_back(result.outcome);
            // Only a written key brings a new cell text; taking it over is what lets the next
            // Backspace see what the grid shows.
            if (result.outcome == Outcome::Written) cell = result.cellText;
            shown << cell;
        }
        return shown;
    }
};

TEST(WorthTyping, ValueShowsTwoDecimalsAndTakesNoThird) {
    TypingSheet t;
    t.cursor.moveTo(1, kWorthValueColumn);
    // The point changes nothing visible, so 123.00 comes twice; the 4 then replaces the first
    // padded zero and the 5 the second.
    EXPECT_EQ(t.type("123.456"),
              QStringList({"1.00", "12.00", "123.00", "123.00", "123.40", "123.45", "123.45"}));
    EXPECT_EQ(t.outcomes.back(), Outcome::Dropped);  // ignored, no beep
    EXPECT_EQ(valueOf(t.sheet, 1), "123.45");
    // The buffer holds the keys taken so far, not the padded cell text, and so tells 123 from
    // 123.00.
    EXPECT_EQ(t.cursor.buffer, "123.45");
}

TEST(WorthTyping, ValueKeys) {
    struct Case {
        const char* keys;
        const char* cell;
        const char* value;
        Outcome last;
    } cases[] = {
        {".", ".00", "0", Outcome::Written},
        {".5", ".50", "0.5", Outcome::Written},
        {"1.5.", "1.50", "1.5", Outcome::Written},   // a second point is taken, not read
        {"1.50.", "1.50", "1.5", Outcome::Dropped},  // no room for it after two decimals
        {"12a", "12.00", "12", Outcome::Refused},    // a letter beeps
        {"1-", "1.00", "1", Outcome::Refused},
        {"1,", "1.00", "1", Outcome::Refused},
        {"1 ", "1.00", "1", Outcome::Refused},
        {"1234567", "1,234,567.00", "1234567", Outcome::Written},
        {"999999999999", "999,999,999,999.00", "999999999999", Outcome::Written},
        {"9999999999999", "999,999,999,999.00", "999999999999", Outcome::Refused},
        {"999999999999.99", "999,999,999,999.99", "999999999999.99", Outcome::Written},
        {"\"7", "7.00", "7", Outcome::Written},  // the quote is dropped silently
    };
    // A fresh sheet for each case, so that no buffer or outcome carries over.
    for (const Case& c : cases) {
        TypingSheet t;
        t.cursor.moveTo(4, kWorthValueColumn);
        t.type(QString::fromUtf8(c.keys));
        // A refused last key must leave cell and value as the keys before it made them: the
        // thirteenth 9 is refused and twelve stay.
        EXPECT_EQ(t.cell, c.cell) << c.keys;
        EXPECT_EQ(valueOf(t.sheet, 4), c.value) << c.keys;
        EXPECT_EQ(t.outcomes.back(), c.last) << c.keys;
        EXPECT_EQ(t.outcomes.front(), c.keys[0] == '"' ? Outcome::Dropped : Outcome::Written);
    }
}

TEST(WorthTyping, TheLocalesDecimalCommaTypesThePointOfAValue) {
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    TypingSheet value;
    value.cursor.moveTo(1, kWorthValueColumn);
    // The comma is taken as the point and the 7 is dropped as a third decimal. The cell still
    // shows 1,234.56, with a comma for thousands, whatever the locale.
    value.type(QStringLiteral("1234,567"));
    EXPECT_EQ(value.cell, "1,234.56");
    EXPECT_EQ(valueOf(value.sheet, 1), "1234.56");
    TypingSheet name;
    // In a name the comma stays a comma, even under this locale.
    name.type(QStringLiteral("Car, old"));
    EXPECT_EQ(name.cell, "Car, old");
}

TEST(WorthTyping, NamesTakeEveryKeyButTheQuote) {
    TypingSheet t;
    t.cursor.moveTo(2, kWorthNameColumn);
    // The quote has to go because names stand between quotes in the saved file, where one inside a
    // name makes the file unreadable.
    t.type(QStringLiteral("Car \"loan\", 5%"));
    EXPECT_EQ(t.cell, "Car loan, 5%");
    EXPECT_EQ(nameOf(t.sheet, 2), "Car loan, 5%");
}

TEST(WorthTyping, MovingToTheCellAgainReplacesItsText) {
    TypingSheet t;
    t.cursor.moveTo(1, kWorthNameColumn);
    t.type(QStringLiteral("House"));
    // Moving to the same cell again is enough to start over. The old text is still in `cell` when
    // the F arrives, so a typed letter builds on the buffer and not on the text shown.
    t.cursor.moveTo(1, kWorthNameColumn);
    t.type(QStringLiteral("Flat"));
    EXPECT_EQ(nameOf(t.sheet, 1), "Flat");
    t.cursor.moveTo(1, kWorthValueColumn);
    t.type(QStringLiteral("12"));
    t.cursor.moveTo(1, kWorthValueColumn);
    t.type(QStringLiteral("3"));
    EXPECT_EQ(valueOf(t.sheet, 1), "3");
}

TEST(WorthTyping, BackspaceShortensTheNameShownAndEmptiesAValue) {
    TypingSheet t;
    t.sheet.row(1) = {QStringLiteral("Boat"), Money::fromInt(40)};
    t.cell = QStringLiteral("Boat");
    t.cursor.moveTo(1, kWorthNameColumn);
    // The buffer is empty after the move, so the first Backspace works on the text shown: Boat
    // becomes Boa. The x then continues from Bo.
    EXPECT_EQ(t.type(QStringLiteral("\b\bx")), QStringList({"Boa", "Bo", "Box"}));
    EXPECT_EQ(nameOf(t.sheet, 1), "Box");
    // Four Backspaces for three letters: the last one meets an empty name and must leave it empty.
    t.type(QStringLiteral("\b\b\b\b"));
    EXPECT_EQ(nameOf(t.sheet, 1), "");  // emptied, not gone: a file keeps it as ""
    EXPECT_TRUE(t.sheet.row(1).name.has_value());

    t.cell = QStringLiteral("40.00");
    t.cursor.moveTo(1, kWorthValueColumn);
    // In a value a single Backspace removes the whole 40.00 rather than its last digit, and the
    // next digit starts a new value.
    EXPECT_EQ(t.type(QStringLiteral("\b")), QStringList({""}));
    EXPECT_EQ(valueOf(t.sheet, 1), "<none>");
    EXPECT_EQ(t.type(QStringLiteral("5")), QStringList({"5.00"}));
}

TEST(WorthTyping, BackspaceOnTheTotalRowEditsWhatItShows) {
    TypingSheet t;
    t.cell = QStringLiteral("Total Assets");
    // Row 3 holds no name of its own. Backspace takes the text shown there and stores the
    // shortened form as a real name in the sheet.
    t.cursor.moveTo(3, kWorthNameColumn);
    t.type(QStringLiteral("\b"));
    EXPECT_EQ(nameOf(t.sheet, 3), "Total Asset");
}

TEST(WorthTyping, EnterMovesDownAndRowsBelowThirtyAreRefused) {
    TypingSheet t;
    t.cursor.moveTo(30, kWorthNameColumn);
    t.type(QStringLiteral("x\r"));
    EXPECT_EQ(t.outcomes, (std::vector<Outcome>{Outcome::Written, Outcome::MoveDown}));
    EXPECT_EQ(nameOf(t.sheet, 30), "x");
    for (int row : {31, 34}) {
        TypingSheet below;
        below.cursor.moveTo(row, kWorthValueColumn);
        // Even Enter is answered with the row limit here instead of moving down, so all three keys
        // give the same outcome.
        below.type(QStringLiteral("1\r\b"));
        EXPECT_EQ(below.outcomes, std::vector<Outcome>(3, Outcome::RowLimit)) << row;
        EXPECT_TRUE(below.sheet.row(31).isEmpty());
    }
}

TEST(WorthTyping, DeleteEmptiesTheCell) {
    TypingSheet t;
    t.sheet.row(2) = {QStringLiteral("Bike"), Money::fromInt(300)};
    t.cursor.moveTo(2, kWorthValueColumn);
    // Stands for a value still being typed. Deleting must clear this buffer as well, or the next
    // digit would be added to the deleted 30.
    t.cursor.buffer = QStringLiteral("30");
    EXPECT_TRUE(deleteWorthCell(t.sheet, t.cursor));
    EXPECT_EQ(valueOf(t.sheet, 2), "<none>");
    EXPECT_TRUE(t.cursor.buffer.isEmpty());
    t.cursor.moveTo(2, kWorthNameColumn);
    EXPECT_TRUE(deleteWorthCell(t.sheet, t.cursor));
    // Delete removes the name altogether, unlike Backspace, which leaves an empty one.
    EXPECT_FALSE(t.sheet.row(2).name.has_value());
    EXPECT_FALSE(deleteWorthCell(t.sheet, t.cursor));  // nothing left to delete
    t.cursor.moveTo(33, kWorthNameColumn);
    EXPECT_FALSE(deleteWorthCell(t.sheet, t.cursor));
}

}  // namespace
