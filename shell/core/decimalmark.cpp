/*
 * Brings typed and pasted figures to the form with a decimal point. For a paste it first decides
 * which mark groups and which is the decimal mark, then checks and removes the grouping marks, and
 * changes the decimal mark last.
 */
#include "decimalmark.h"

namespace {

bool digitAt(const QString& text, qsizetype i) {
    return i >= 0 && i < text.size() && text.at(i).isDigit();
}

// True when every `mark` in `text` stands after a digit and before exactly three digits.
bool groupsDigits(const QString& text, QChar mark) {
    for (qsizetype i = text.indexOf(mark); i >= 0; i = text.indexOf(mark, i + 1)) {
        // The fourth place must not be a digit, so 1,2345 fails; in 1,234,567 it is the next
        // comma, which passes.
        if (!digitAt(text, i - 1) || digitAt(text, i + 4)) return false;
        for (qsizetype d = 1; d <= 3; ++d) {
            if (!digitAt(text, i + d)) return false;
        }
    }
    return true;
}

}  // namespace

QChar figureCharacter(QChar typed, const QLocale& locale) {
    return locale.decimalPoint() == QString(typed) ? QChar(u'.') : typed;
}

QString pastedFigure(const QString& text, const QLocale& locale) {
    const qsizetype comma = text.lastIndexOf(u',');
    const qsizetype point = text.lastIndexOf(u'.');
    const bool decimalComma = locale.decimalPoint() == QStringLiteral(",");
    // A null character means that no such mark was found, and its step below is skipped.
    QChar group;
    QChar decimal;
    if (comma >= 0 && point >= 0) {
        decimal = comma > point ? u',' : u'.';
        group = comma > point ? u'.' : u',';
    } else if (comma >= 0 && !decimalComma) {
        group = u',';
    } else if (comma >= 0 && text.count(u',') == 1) {
        // Several commas without a point match no case under a decimal comma, so 1,2,3 keeps its
        // commas.
        decimal = u',';
    } else if (point >= 0 && decimalComma && text.count(u'.') > 1) {
        group = u'.';
    }
    QString figure = text;
    // A locale that groups with something else (a narrow blank under fr_FR, say).
    const QString localeGroup = locale.groupSeparator();
    if (localeGroup.size() == 1 && localeGroup != QStringLiteral(",") &&
        localeGroup != QStringLiteral(".") && figure.contains(localeGroup.at(0))) {
        // The untouched text is returned, not a figure with some marks already removed.
        if (!groupsDigits(figure, localeGroup.at(0))) return text;
        figure.remove(localeGroup.at(0));
    }
    if (!group.isNull()) {
        if (!groupsDigits(figure, group)) return text;
        figure.remove(group);
    }
    // This has to follow the removal: in 1.234,56 an earlier change would make the comma a point,
    // and it would be removed with the grouping point.
    if (!decimal.isNull()) figure.replace(decimal, u'.');
    return figure;
}
