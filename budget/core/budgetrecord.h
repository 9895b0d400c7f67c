#pragma once

#include <QString>

#include "money.h"

// One income or expense record; the fields keep their file order.
struct BudgetRecord {
    int number = 0;       // field 1: record number, renumbered after a sort
    QString description;  // field 2
    Money amount;         // field 3: annual amount
    Money payments;       // field 4: payments per year
    Money budgeted;       // field 5: annual budgeted amount

    bool operator==(const BudgetRecord&) const = default;
};
