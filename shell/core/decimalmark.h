#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

// A figure is always typed, kept and shown with a decimal point, whatever the locale; these
// let a user whose locale writes a decimal comma type and paste figures as usual there.

// The character a figure takes for `typed`: the point for the locale's decimal separator
// (the comma key and the keypad's decimal key under de_DE), else `typed` itself.
QChar figureCharacter(QChar typed, const QLocale& locale = QLocale());

// A pasted figure in the program's form: grouping marks taken out and the decimal mark
// made a point. With both a comma and a point in the text the last one is the decimal mark
// ("1.234,56" and "1,234.56" are both 1234.56). A lone kind of mark groups where the locale
// groups with it (a comma under en_US, points under de_DE when there are several); else it
// is the decimal mark (a comma under de_DE, one point anywhere). Marks are taken out only
// where each stands between digits with three digits after it; a text where they do not is
// returned as it is, for the key rules to refuse what does not belong in a figure.
QString pastedFigure(const QString& text, const QLocale& locale = QLocale());
