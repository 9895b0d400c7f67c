#pragma once

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <functional>

#include "localescope.h"

// Every way a user enters the figure 1234.56 as the locale writes it: its keys, its keys
// with the keypad's decimal key, or a paste. None may give a figure 100 times bigger.
enum class FigureWay { Keys, Keypad, Paste };

struct LocaleFigure {
    QLocale::Language language;
    QLocale::Territory territory;
    const char* keys;       // the figure as typed
    Qt::Key keypadDecimal;  // the key the keypad's decimal key sends in that locale
    const char* pasted;     // the figure as another program copies it
};

inline const LocaleFigure kLocaleFigures[] = {
    {QLocale::German, QLocale::Germany, "1234,56", Qt::Key_Comma, "1.234,56"},
    {QLocale::English, QLocale::UnitedStates, "1234.56", Qt::Key_Period, "1,234.56"},
};

// Puts the figure into `control` (focused) the given way.
inline void enterFigure(QWidget* control, const LocaleFigure& figure, FigureWay way) {
    switch (way) {
        case FigureWay::Keys:
            QTest::keyClicks(control, QString::fromLatin1(figure.keys));
            return;
        case FigureWay::Keypad:
            QTest::keyClicks(control, QStringLiteral("1234"));
            QTest::keyClick(control, figure.keypadDecimal, Qt::KeypadModifier);
            QTest::keyClicks(control, QStringLiteral("56"));
            return;
        case FigureWay::Paste:
            QGuiApplication::clipboard()->setText(QString::fromLatin1(figure.pasted));
            QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
            return;
    }
}

// Runs `check` under each locale for each of `ways`, with the function that enters the
// figure into a control.
inline void forEachLocaleFigure(std::initializer_list<FigureWay> ways,
                                const std::function<void(std::function<void(QWidget*)>)>& check) {
    for (const LocaleFigure& figure : kLocaleFigures) {
        const LocaleScope scope(QLocale(figure.language, figure.territory));
        for (const FigureWay way : ways) {
            SCOPED_TRACE(QLocale().name().toStdString() + " way " +
                         std::to_string(static_cast<int>(way)));
            check([&figure, way](QWidget* control) { enterFigure(control, figure, way); });
        }
    }
}
