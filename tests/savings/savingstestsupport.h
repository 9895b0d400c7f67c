#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <initializer_list>

#include "findchild.h"
#include "modal.h"
#include "personalsettings.h"
#include "placement.h"
#include "qstringprinter.h"
#include "recordinghost.h"

// Answers the next message window and keeps the text it showed.
inline void answerMessage(QStringList& shown) {
    ModalScripts::push([&shown](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("Amsgbox"));
        auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Textmsg"));
        shown.append(text != nullptr ? text->toPlainText() : QStringLiteral("?"));
        dialog.reject();
    });
}

// Makes a dialog shown by a script the active window, as a modal dialog is.
inline void activate(QDialog& dialog) {
    dialog.activateWindow();
    // The window system counts a dialog as active with its parent, so wait for the focus.
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); }));
}

// A control's documented place, in twips.
struct TwipsPlace {
    const char* name;
    int left, top, width, height;
};

inline void expectPlaces(QWidget& parent, std::initializer_list<TwipsPlace> places) {
    for (const TwipsPlace& p : places) {
        EXPECT_EQ(child<QWidget>(parent, p.name)->geometry(),
                  twipsRect(p.left, p.top, p.width, p.height))
            << p.name;
    }
}
