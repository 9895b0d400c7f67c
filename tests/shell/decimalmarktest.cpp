/*
 * Checks the steps that let figures be entered in a locale's own notation: a single typed
 * character, a whole pasted figure, and the amount key filter, which goes by the current locale.
 * The resulting form is the same for every locale, with a point before the decimals and no
 * grouping marks. Text that does not fit the grouping rules comes back unchanged, so that the key
 * rules decide on it later.
 */
#include <gtest/gtest.h>

#include "decimalmark.h"
#include "keyfilters.h"
#include "localescope.h"

namespace {

const QLocale kUnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale kGermany(QLocale::German, QLocale::Germany);
const QLocale kFrance(QLocale::French, QLocale::France);
const QLocale kSwitzerland(QLocale::German, QLocale::Switzerland);

}  // namespace

TEST(DecimalMark, TheLocalesDecimalSeparatorTypesThePoint) {
    EXPECT_EQ(figureCharacter(u',', kGermany), u'.');
    EXPECT_EQ(figureCharacter(u',', kFrance), u'.');
    EXPECT_EQ(figureCharacter(u'.', kGermany), u'.');
    EXPECT_EQ(figureCharacter(u',', kUnitedStates), u',');  // refused by the filters there
    EXPECT_EQ(figureCharacter(u'.', kSwitzerland), u'.');
    EXPECT_EQ(figureCharacter(u'7', kGermany), u'7');
}

TEST(DecimalMark, PastedFiguresReadAsTheirLocaleWritesThem) {
    const struct {
        // Only a reference is kept, so it must name a locale that outlives the table, as the
        // constants above do.
        const QLocale& locale;
        const char* pasted;
        const char* figure;
    } cases[] = {
        {kGermany, "1.234,56", "1234.56"},
        {kGermany, "1234,56", "1234.56"},
        {kGermany, "1.234.567", "1234567"},
        {kGermany, "12.5", "12.5"},         // one point: the program's own decimal point
        {kGermany, "1,234.56", "1234.56"},  // as the program shows figures
        {kGermany, "$1.234,56", "$1234.56"},
        {kUnitedStates, "1,234.56", "1234.56"},
        {kUnitedStates, "$12,345,678", "$12345678"},
        {kUnitedStates, "1.234,56", "1234.56"},
        {kUnitedStates, "1234.56", "1234.56"},
        {kUnitedStates, "1,5", "1,5"},  // no grouping: left for the key rules to refuse
        {kUnitedStates, "12,34.5", "12,34.5"},
        {kGermany, "1.23,5", "1.23,5"},
        {kUnitedStates, ",", ","},
        {kUnitedStates, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pastedFigure(QString::fromUtf8(c.pasted), c.locale), QString::fromUtf8(c.figure))
            << c.pasted << " in " << c.locale.name().toStdString();
    }
}

TEST(DecimalMark, EveryLocalesOwnFormReadsAsTheSameFigure) {
    for (const QLocale& locale : {kUnitedStates, kGermany, kFrance, kSwitzerland}) {
        // toString groups the digits by the locale's own rules, so the marks to be removed differ
        // from one locale to the next.
        const QString written = locale.toString(1234567.89, 'f', 2);
        EXPECT_EQ(pastedFigure(written, locale), QStringLiteral("1234567.89"))
            << written.toStdString() << " in " << locale.name().toStdString();
    }
}

TEST(DecimalMark, TheAmountFilterPassesTheDecimalCommaAsThePoint) {
    {
        const LocaleScope german(kGermany);
        EXPECT_EQ(amountKeyFilter(QStringLiteral("1234"), ','), '.');
        EXPECT_EQ(amountKeyFilter(QStringLiteral("12.5"), ','), '.');  // a second point, as typed
        // Two decimals are there already, so a third is refused; 0 means that no character passes.
        EXPECT_EQ(amountKeyFilter(QStringLiteral("12.50"), '7'), 0);
    }
    // The scope has ended, so the comma is a grouping mark again and is refused.
    EXPECT_EQ(amountKeyFilter(QStringLiteral("1234"), ','), 0);  // the locale of the tests: en_US
}
