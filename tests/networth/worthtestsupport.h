#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>
#include <vector>

#include "qstringprinter.h"
#include "worthsheet.h"

// One typed row: a name, and a value text ("" for none).
struct TypedRow {
    const char* name;
    const char* value;
};

// A sheet holding `rows` from row 1 on; a null name leaves the row empty.
inline WorthSheet sheetOf(const std::vector<TypedRow>& rows) {
    WorthSheet sheet;
    int number = 0;
    for (const TypedRow& typed : rows) {
        WorthRow& row = sheet.row(++number);
        if (typed.name != nullptr) row.name = QString::fromUtf8(typed.name);
        if (typed.value != nullptr && *typed.value != '\0') {
            Money value;
            if (Money::parse(QString::fromUtf8(typed.value), &value)) row.value = value;
        }
    }
    return sheet;
}

inline QString nameOf(const WorthSheet& sheet, int number) {
    return sheet.row(number).name.value_or(QStringLiteral("<none>"));
}

inline QString valueOf(const WorthSheet& sheet, int number) {
    const std::optional<Money>& value = sheet.row(number).value;
    return value ? value->toPlainString() : QStringLiteral("<none>");
}
