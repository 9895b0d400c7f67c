#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "filememory.h"
#include "modal.h"
#include "plannerwindow.h"

// The name box of the file window `dialog` (Qt's file dialog, as tests see it).
inline QLineEdit* fileNameBox(QDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Types `text` over the name box of the file window, with the window in front: Qt's
// dialog reads a typed path only while its name box has the focus. The window is made
// active at once, without waiting for the display.
inline void typeFileName(QDialog& dialog, const QString& text) {
    QLineEdit* box = fileNameBox(dialog);
    ASSERT_NE(box, nullptr);
    QApplication::setActiveWindow(&dialog);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Enter in the name box: the list of completions, when it shows, is closed first.
inline void pressEnterInFileWindow(QDialog& dialog) {
    QLineEdit* box = fileNameBox(dialog);
    ASSERT_NE(box, nullptr);
    if (QCompleter* completer = box->completer(); completer != nullptr && completer->popup()) {
        completer->popup()->hide();
    }
    QTest::keyClick(box, Qt::Key_Return);
}

// Types `name` into the file window `dialog` and presses Enter ("Save" or "Open"); an
// empty name cancels it.
inline void answerFileWindow(QDialog& dialog, const QString& name) {
    EXPECT_EQ(dialog.objectName(), QStringLiteral("FileDir"));
    if (name.isEmpty()) {
        dialog.reject();
        return;
    }
    const QPointer<QWidget> before = QApplication::activeWindow();
    typeFileName(dialog, name);
    pressEnterInFileWindow(dialog);
    // Closed, the window gives the front back to the one it came from.
    if (!dialog.isVisible() && before != nullptr) QApplication::setActiveWindow(before);
}

// The next file window opens in `folder` and is answered with `name` as above.
inline void answerNextFileWindow(const QString& folder, const QString& name) {
    setLastChosenFolder(folder);
    ModalScripts::push([name](QDialog& dialog) { answerFileWindow(dialog, name); });
}

// The next file window is answered with Enter, keeping what it offers; the folder it opened
// in (native, without a trailing separator) and the name it offered are kept in `offered`.
struct OfferedFile {
    QString folder;
    QString name;
};
inline void acceptOfferedFile(OfferedFile* offered) {
    ModalScripts::push([offered](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("FileDir"));
        offered->folder =
            QDir::toNativeSeparators(static_cast<QFileDialog&>(dialog).directory().absolutePath());
        offered->name = fileNameBox(dialog)->text();
        pressEnterInFileWindow(dialog);
    });
}

// Opens `path` in `window` the one way or the other, for the test below: named from
// outside (a double-click, the command line), or its whole path typed into a file window
// that opened elsewhere, which `clickOpen` opens.
inline void openEitherWay(bool fromOutside, const QString& path, PlannerWindow& window,
                          const std::function<void()>& clickOpen) {
    if (fromOutside) {
        QString reason;
        ASSERT_TRUE(window.openNamedFile(path, &reason));
        return;
    }
    answerNextFileWindow(QDir::rootPath(), path);
    clickOpen();
}

// Opened from its folder, through the file window or named from outside (a double-click,
// the command line), the file `path` is offered by Save in that folder with its name,
// however the file window was used since, and written there only. `open(fromOutside)`
// opens it the one way or the other, `save()` presses the window's Save.
inline void expectSaveOffersTheFileInMemory(const QString& path,
                                            const std::function<void(bool)>& open,
                                            const std::function<void()>& save) {
    const auto bytes = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    QTemporaryDir elsewhere;
    for (bool fromOutside : {false, true}) {
        SCOPED_TRACE(fromOutside ? "named from outside" : "opened with the file window");
        open(fromOutside);
        setLastChosenFolder(QDir::toNativeSeparators(elsewhere.path()) + QDir::separator());
        OfferedFile offered;
        acceptOfferedFile(&offered);
        save();
        const QFileInfo own(path);
        EXPECT_EQ(offered.folder, QDir::toNativeSeparators(own.absolutePath()));
        EXPECT_EQ(offered.name, own.fileName());
        EXPECT_EQ(bytes(), before);
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    }
}
