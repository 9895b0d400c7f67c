/*
 * Plays the dragging of a file over the window and its dropping by sending the two events straight
 * to the container, then checks which planner is open. The fixture adds drop() and the sample
 * files to EveryWindow, whose start() comes first in each case. Where a question is expected, its
 * answers are queued before drop(), because it comes up while the drop is being handled. Tests
 * with several cases destroy the container after each one, so that no window is carried over.
 */
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

#include "everywindow.h"
#include "fileanswer.h"

// A data file dropped on the window opens in its planner, as Open would open it; unsaved
// work is asked about first.
namespace {

class DropFile : public EveryWindow {
protected:
    // A copy of the sample `name` of the program's files, in the test's folder.
    QString sample(const char* name) const {
        const QString path = dir.filePath(QLatin1StringView(name));
        // QFile::copy does not overwrite: when a test asks for the same sample again, the copy
        // already in the folder serves.
        QFile::copy(QStringLiteral(KESTROVA_RESOURCES "/") + QLatin1StringView(name), path);
        return path;
    }
    // Drags `path` over the window and drops it; whether the window took the drag.
    bool drop(const QString& path) {
        // The events only point to this data, so it has to outlive both of them.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = container->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(container.get(), &enter);
        // As in a real drag, a window that refuses the enter event is sent no drop.
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(container.get(), &dropped);
        // No event loop runs here, so objects given to deleteLater during the drop are deleted by
        // this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dropped.isAccepted();
    }
    // Empty when no planner is open, so a comparison fails instead of reading through a null
    // pointer.
    QString plannerName() const {
        return container->planner() != nullptr ? container->planner()->objectName() : QString();
    }
};

TEST_F(DropFile, EachKindOpensInItsPlanner) {
    struct Case {
        const char* file;
        const char* window;
        // 0 skips the check of the title's beginning; 1 and 2 tell apart the two kinds of file
        // that open in the same window.
        int mortMode;
    } const cases[] = {
        {"Sample.BGT", "Budget", 0},
        {"NetSampl.NWS", "NetWorthCalc", 0},
        {"Sample.UMD", "MortgageCalc", 1},
        {"Sample.ULD", "MortgageCalc", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        start();
        EXPECT_TRUE(drop(sample(c.file)));
        EXPECT_EQ(plannerName(), QLatin1StringView(c.window));
        if (c.mortMode != 0) {
            const QString tables = c.mortMode == 2 ? QStringLiteral("Personal Loan Tables")
                                                   : QStringLiteral("Mortgage Tables");
            EXPECT_TRUE(container->windowTitle().startsWith(tables))
                << qPrintable(container->windowTitle());
        }
        EXPECT_TRUE(container->windowTitle().contains(QLatin1StringView(c.file)))
            << qPrintable(container->windowTitle());
        container.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DropFile, OtherFilesAreNotTaken) {
    start();
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(drop(text));
    // The refused file has left the menu in place.
    EXPECT_NE(container->menu(), nullptr);
}

TEST_F(DropFile, UnsavedWorkIsAskedAboutFirst) {
    struct Case {
        const char* answer;   // the button of question 3
        const char* savedAs;  // the name the file window is given, for Save
        bool opened;          // the dropped file took the budget's place
    } const cases[] = {
        {"SaveChangesCancel", nullptr, false},
        {"SaveChangesDontSave", nullptr, true},
        {"SaveChangesSave", "", false},  // the file window cancelled: nothing saved
        {"SaveChangesSave", "Home.BGT", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.answer << ' ' << (c.savedAs ? c.savedAs : "-"));
        start({"ToBudget", "InIncDesc=Home", "InIncAmt=100", "InIncFreq=12", "AddIncome1"});
        // Kept only to be compared after the drop: the same planner must still be there unless the
        // file was opened.
        QWidget* before = container->planner();
        bool asked = false;
        // Runs inside drop() below, so the locals it captures by reference are still alive.
        ModalScripts::push([&](QDialog& dialog) {
            asked = dialog.objectName() == QStringLiteral("SaveChanges");
            takeStep(dialog, c.answer);
        });
        if (c.savedAs != nullptr) {
            answerNextFileWindow(dir.path() + u'/', QString::fromLatin1(c.savedAs));
        }
        // The window takes the drop in all four cases, even when the question is then cancelled.
        EXPECT_TRUE(drop(sample("Sample.BGT")));
        EXPECT_TRUE(asked);
        EXPECT_EQ(container->planner() == before, !c.opened);
        EXPECT_EQ(container->windowTitle().contains(u"Sample.BGT"), c.opened)
            << qPrintable(container->windowTitle());
        const QString saved = dir.filePath(QStringLiteral("Home.BGT"));
        // True for the last case alone: the third has a name too, but an empty one, and opens
        // nothing.
        EXPECT_EQ(QFile::exists(saved), c.savedAs != nullptr && c.opened);
        // Removed so that the next case does not find a budget saved by this one.
        QFile::remove(saved);
        container.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
