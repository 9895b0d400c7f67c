/*
 * Checks the help file against the sections that the program's windows ask for, first as plain
 * text and then as HelpWindow shows it. The text check collects anchors and links by pattern and
 * compares the two sets with windowSections. The window checks scroll to a section, or follow a
 * link by signal or keyboard, and then look at the block at the top of the view.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "helpsections.h"
#include "helpwindow.h"

namespace {

// EXPECT is used because ASSERT cannot leave a function that returns a value. If the file does not
// open, the failure is noted and an empty text is returned, so the checks on it fail too.
QString helpText() {
    QFile file(QStringLiteral(KESTROVA_HELP_FILE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << KESTROVA_HELP_FILE;
    return QString::fromUtf8(file.readAll());
}

// The pattern needs one capture group, and its content is what is collected. Being a set, the
// result holds a repeated link once.
QSet<QString> matches(const QString& text, const QString& pattern) {
    QSet<QString> found;
    const QRegularExpression expression(pattern);
    for (auto it = expression.globalMatch(text); it.hasNext();) found << it.next().captured(1);
    return found;
}

// Every section the windows open, the personal loan tables' included.
QStringList windowSections() {
    QStringList sections{QString::fromLatin1(kHelpContents),
                         helpSectionFor(QStringLiteral("MortgageCalc"), 2)};
    for (const HelpSection& section : helpSections()) sections << QLatin1StringView(section.anchor);
    // Sections listed twice are reduced to one, so each anchor is checked once.
    sections.removeDuplicates();
    return sections;
}

}  // namespace

TEST(HelpFile, HasASectionForEveryWindowAndEveryLinkLeadsToOne) {
    const QString text = helpText();
    const QSet<QString> anchors = matches(text, QStringLiteral("<a name=\"([^\"]+)\""));
    for (const QString& section : windowSections()) {
        EXPECT_TRUE(anchors.contains(section)) << section.toStdString();
    }
    const QSet<QString> links = matches(text, QStringLiteral("href=\"#([^\"]+)\""));
    // A pattern that stopped matching would give an empty set, and the loop below would pass
    // without checking anything.
    EXPECT_GT(links.size(), 20);
    for (const QString& link : links) EXPECT_TRUE(anchors.contains(link)) << link.toStdString();
    // Every window's section is reachable from the contents.
    for (const QString& section : windowSections()) {
        if (section != QLatin1StringView(kHelpContents)) {
            EXPECT_TRUE(links.contains(section)) << section.toStdString();
        }
    }
    for (const char* topic : {"Sample.BGT", "NetSampl.NWS", "Sub Total", "Biweekly(Acc)", "365",
                              "PDF", "kestrova FILE", "Personal.ksp", "--help"}) {
        EXPECT_TRUE(text.contains(QLatin1StringView(topic))) << topic;
    }
}

TEST(HelpFile, EachSectionComesToTheTopOfTheHelpWindow) {
    HelpWindow window;
    ASSERT_TRUE(window.load(QStringLiteral(KESTROVA_HELP_FILE)));
    window.resize(900, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* text = window.findChild<QTextBrowser*>();
    for (const QString& section : windowSections()) {
        SCOPED_TRACE(section.toStdString());
        window.showSection(section);
        // A point just inside the corner of the view falls in the topmost block, so this reads
        // which block the scrolling brought up.
        const QTextBlock top = text->cursorForPosition(QPoint(4, 4)).block();
        // The heading holds the anchor.
        bool holdsAnchor = false;
        // Qt keeps an anchor's name in the character format of a text fragment, so the fragments
        // of the block are searched for it.
        for (auto it = top.begin(); !it.atEnd(); ++it) {
            holdsAnchor = holdsAnchor || it.fragment().charFormat().anchorNames().contains(section);
        }
        EXPECT_TRUE(holdsAnchor) << top.text().toStdString();
    }
    // A link of the contents moves to its section.
    window.showSection(QString::fromLatin1(kHelpContents));
    // Emitting the signal by hand stands for a click and tests the window's answer to it without
    // needing the link's place on screen.
    Q_EMIT text->anchorClicked(QUrl(QStringLiteral("#samples")));
    EXPECT_EQ(text->cursorForPosition(QPoint(4, 4)).block().text(),
              QStringLiteral("The sample files"));
}

TEST(HelpFile, TheKeyboardFollowsTheLinksOfTheContents) {
    HelpWindow window;
    ASSERT_TRUE(window.load(QStringLiteral(KESTROVA_HELP_FILE)));
    window.resize(900, 600);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* text = window.findChild<QTextBrowser*>();
    window.showSection(QString::fromLatin1(kHelpContents));
    text->setFocus(Qt::TabFocusReason);
    // Tab goes from link to link within the text; Enter follows the one it is on.
    const struct {
        int tabs;
        const char* link;
        const char* heading;
    } cases[] = {
        {1, "Starting the program", "Starting the program"},
        {2, "The main menu", "The main menu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        window.showSection(QString::fromLatin1(kHelpContents));
        // Tab searches onward from the text cursor, so it is put back to the start; otherwise the
        // second case would count from the link followed in the first.
        text->moveCursor(QTextCursor::Start);
        for (int i = 0; i < c.tabs; ++i) QTest::keyClick(text, Qt::Key_Tab);
        // Moving to a link selects its text, which shows where the Tab presses ended.
        EXPECT_EQ(text->textCursor().selectedText(), QString::fromLatin1(c.link));
        EXPECT_TRUE(text->hasFocus());
        QTest::keyClick(text, Qt::Key_Return);
        EXPECT_EQ(text->cursorForPosition(QPoint(4, 4)).block().text().trimmed().toStdString(),
                  c.heading);
    }
}
