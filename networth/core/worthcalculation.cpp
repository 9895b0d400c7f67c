/*
 * Calculates the sheets and makes room for inserted lines. Calculation builds a new statement from
 * the typed one, so its input stays as it was, while insertBlankLine() changes the sheet in place
 * and leaves count and totals to the next calculation.
 */
#include "worthcalculation.h"

#include <limits>

WorthSheet calculateSheet(const WorthSheet& typed) {
    WorthSheet result;
    Money subTotal;
    for (int number = 1; number <= kWorthRows; ++number) {
        const WorthRow& row = typed.row(number);
        if (!row.hasName()) continue;
        WorthRow& kept = result.row(++result.count);
        kept = row;
        const bool isSubTotal = isSubTotalName(*kept.name);
        // The old sum is dropped before adding, or a second calculation would count it again. Rows
        // of 100 and 50, a Sub Total, 20 and another Sub Total give sums of 150 and 20 and a total
        // of 170.
        if (isSubTotal) kept.value.reset();
        const Money value = kept.value.value_or(Money());
        result.total += value;
        subTotal += value;
        if (isSubTotal) {
            kept.value = subTotal;
            subTotal = Money();
        }
    }
    return result;
}

NetWorthStatement calculateWorth(const NetWorthStatement& typed) {
    NetWorthStatement result;
    result.assets = calculateSheet(typed.assets);
    result.liabilities = calculateSheet(typed.liabilities);
    result.netWorth = result.assets.total - result.liabilities.total;
    return result;
}

int insertLineNumber(const QString& answer) {
    // Leading spaces are skipped and reading stops at the first other character: " 12a" gives 12,
    // "-3" gives 0.
    qsizetype i = 0;
    while (i < answer.size() && answer.at(i) == u' ') ++i;
    long long number = 0;
    for (; i < answer.size() && answer.at(i) >= u'0' && answer.at(i) <= u'9'; ++i) {
        number = number * 10 + (answer.at(i).unicode() - '0');
        // Stopping here keeps a long run of digits from overflowing `number`.
        if (number > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    }
    return static_cast<int>(number);
}

bool insertBlankLine(WorthSheet& sheet, WorthSide side, int line) {
    if (line <= 0 || line >= kWorthRows - 1) return false;
    // Rows typed since the last calculation count too: the move must not overwrite them.
    const int last = sheet.lastNamedRow();
    if (last == kWorthRows) return false;
    for (int number = last + 1; number > line; --number) sheet.row(number) = sheet.row(number - 1);
    WorthRow& blank = sheet.row(line);
    blank.name = kBlankLineName;
    if (side == WorthSide::Assets) {
        blank.value.reset();
    } else {
        blank.value = Money();
    }
    return true;
}
