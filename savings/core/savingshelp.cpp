/*
 * Builds the Quick Help text of the savings window from a fixed list of entries, each with the
 * number of line breaks that follow it. savingsHelpEntries puts the caller's currency symbol into
 * the explaining sentences, while the bare figures go without it, and savingsHelpText joins the
 * list into one string. The vertical layout rests on the break counts, so changing one count
 * shifts the text below it.
 */
#include "savingshelp.h"

// The list is built anew on each call because the symbol is part of the text. The figures are
// fixed and do not come from savingsStartValue. The first example matches the opening figures of
// the window (1,000 a year, 20%, 25 years, the rest zero), so a change to those start values needs
// a change here too.
std::vector<HelpEntry> savingsHelpEntries(const QString& symbol) {
    // After the opening guide come five groups of seven entries: six figures in the order of
    // SavingsBox, then a sentence on what they show. Keep that order, because a figure is told
    // apart by its place alone. The breaks after the six figures add up to 25 in the first four
    // groups and to 26 in the fifth. The hints follow, then an empty entry that serves as spacing,
    // and the closing word.
    return {
        {QStringLiteral("Click yellow box to change, start typing in numbers, deletes previous "
                        "ones. For results click Calculate.") +
             QStringLiteral(" Press F1 key for more detailed information."),
         3},
        {QStringLiteral("      0"), 4},
        {QStringLiteral("1,000.00"), 4},
        {QStringLiteral("       0%"), 5},
        {QStringLiteral("      20%"), 4},
        {QStringLiteral("       0%"), 5},
        {QStringLiteral("       25"), 3},
        {QStringLiteral("Shows the future value of ") + symbol +
             QStringLiteral("1,000.00 invested each year for 25 years at a 20% Interest/Growth "
                            "Rate compounded annually."),
         5},
        {QStringLiteral("1,000.00"), 4},
        {QStringLiteral("       0"), 4},
        {QStringLiteral("       0%"), 5},
        {QStringLiteral("      20%"), 4},
        {QStringLiteral("       0%"), 5},
        {QStringLiteral("       25"), 3},
        {QStringLiteral("Shows the future value of a lump sum of ") + symbol +
             QStringLiteral("1,000.00 invested for 25 years at a 20% Interest/Growth Rate "
                            "compounded annually."),
         5},
        {QStringLiteral("      0"), 4},
        {QStringLiteral("1,000.00"), 4},
        {QStringLiteral("       5%"), 5},
        {QStringLiteral("      20%"), 4},
        {QStringLiteral("       0%"), 5},
        {QStringLiteral("        25"), 3},
        {QStringLiteral("Shows the future value of ") + symbol +
             QStringLiteral(
                 "1,000.00 invested the first year and increased by a 5% annual Rate in each year, "
                 "for 25 years at 20% Interest/Growth Rate compounded annually."),
         5},
        {QStringLiteral("30,000.00"), 4},
        {QStringLiteral("       0"), 4},
        {QStringLiteral("       0%"), 5},
        {QStringLiteral("       0%"), 4},
        {QStringLiteral("       5%"), 5},
        {QStringLiteral("        25"), 3},
        {QStringLiteral("Shows the future value of ") + symbol +
             QStringLiteral("30,000.00 at a 5% annnual inflation Rate for 25 years. What its "
                            "purchasing power would be in the future."),
         4},
        {QStringLiteral("30,000.00"), 4},
        {QStringLiteral("       0"), 5},
        {QStringLiteral("       0%"), 5},
        {QStringLiteral("       0%"), 4},
        {QStringLiteral("       -5%"), 5},
        {QStringLiteral("        25"), 3},
        {QStringLiteral("Shows what the future value of ") + symbol +
             QStringLiteral(
                 "30,000.00 at 5% annual inflation Rate for 25 years would have to be worth to "
                 "have the same purchasing power as today. Minus used only in this calculation."),
         3},
        {QStringLiteral(
             "For Investments made on a more frequent basis than each year click Year button and "
             "enter Amount of each Investment, Annual Interest/Growth Rate and then select option "
             "whether Investments are made monthly, quarterly or semi-annually. Insert this Amount "
             "as your Annual Amount Invested each Year."),
         2},
        {QStringLiteral("As the program is very flexible you can tailor it to meet any situation "
                        "such as varying the amounts invested or interest/growth Rates each year."),
         2},
        {QStringLiteral("For more complex calculations use several steps. For instance if you plan "
                        "on investing ") +
             symbol +
             QStringLiteral("1,000.00 each year for 5 years and then adding a lump sum of ") +
             symbol + QStringLiteral("10,000.00 the sixth year for a total period of 25 years."),
         2},
        {QStringLiteral("First find Total Current Value for 5 years, add this to the") +
             QStringLiteral(" ") + symbol +
             QStringLiteral("10,000.00, enter this figure in ' Amount of Lump Sum Invested at "
                            "Start' and calculate for the remaining 20 years."),
         2},
        {QStringLiteral(
             "Another situation may be investing varying amounts each year over 25 years. Enter as "
             "a lump sum each year and calculate for the remaining years (25, 24, ...1)."),
         3},
        {QString(), 10},
        {QString(50, u' ') + QStringLiteral("End"), 0},
    };
}

// An entry without text still adds its breaks. The last hint has 3 and the empty entry after it
// has 10, so 13 line breaks lie between that hint and the closing word.
QString savingsHelpText(const QString& symbol) {
    QString text;
    for (const HelpEntry& entry : savingsHelpEntries(symbol)) {
        text += entry.text;
        // A count of 0 skips the loop, so the text ends with the closing word and no line break
        // after it.
        for (int i = 0; i < entry.breaks; ++i) text += QStringLiteral("\r\n");
    }
    return text;
}
