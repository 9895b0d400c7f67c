#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <memory>

#include "accessibility.h"
#include "budgetwindow.h"
#include "entrybox.h"
#include "modal.h"
#include "personalsettings.h"
#include "recordinghost.h"
#include "shortcutwalk.h"

using accessibility::expectAccessible;

namespace {

// The names that begin with In are also put together from prefix and suffix in enterRecords, so a
// renamed box has to change in both places.
constexpr std::initializer_list<std::pair<const char*, const char*>> kLabelled = {
    {"InIncDesc", "Label1"},   {"InIncAmt", "Label9"},    {"InIncFreq", "Label10"},
    {"InIncBgtAmt", "Label6"}, {"InExpDesc", "Label2"},   {"InExpAmt", "Label11"},
    {"InExpFreq", "Label12"},  {"InExpBgtAmt", "Label8"}, {"FreqPeriod", "Label13"},
    {"SortBy", "Label5"},      {"TotInc", "Label3"},      {"TotExp", "Label4"},
};

// Enters one record in each list, so that totals and balances show figures.
void enterRecords(BudgetWindow& window) {
    for (const char* prefix : {"InInc", "InExp"}) {
        const QString p = QString::fromLatin1(prefix);
        const std::pair<const char*, const char*> boxes[] = {
            {"Desc", "Home"}, {"Amt", "100"}, {"Freq", "12"}, {"BgtAmt", "90"}};
        for (const auto& [suffix, keys] : boxes) {
            auto* box = window.findChild<EntryBox*>(p + QString::fromLatin1(suffix));
            // Focus moves from box to box, so the one before is left with its keys typed, as when
            // a user presses Tab.
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(box, keys);
        }
        const char* add = p == u"InInc"_qs ? "AddIncome1" : "AddExpense2";
        QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(add)), Qt::LeftButton);
    }
}

}  // namespace

TEST(BudgetAccessibility, EmptyWithRecordsAndWithQuickHelp) {
    PersonalSettings settings;
    settings.currencySymbol = QStringLiteral("$");
    RecordingHost host;
    BudgetWindow window(settings, host);
    window.show();
    expectAccessible(window, kLabelled);
    enterRecords(window);
    expectAccessible(window, kLabelled);
    EXPECT_EQ(accessibility::readName(window.findChild<QWidget*>(QStringLiteral("NetBalance")))
                  .toStdString(),
              "Annual Net Balance Current");
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Help2")), Qt::LeftButton);
    expectAccessible(window);
}

TEST(BudgetAccessibility, EveryShortcutStoresTheTypedEntryFirst) {
    PersonalSettings settings;
    RecordingHost host;
    std::unique_ptr<BudgetWindow> window;
    const int pairs = expectShortcutsEndEditsFirst(
        [&]() -> QWidget& {
            window.reset();
            settings = PersonalSettings();
            window = std::make_unique<BudgetWindow>(settings, host);
            window->show();
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
            return *window;
        },
        u"12"_qs);
    // The eight entry boxes; the twelve buttons shown (Chart among them) and the gaps
    // check box.
    EXPECT_EQ(pairs, 8 * 13);
}
