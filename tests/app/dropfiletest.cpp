#include <gtest/gtest.h>

#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

#include "everywindow.h"

// A data file dropped on the window opens in its planner, as Open would open it; unsaved
// work is asked about first.
namespace {

class DropFile : public EveryWindow {
protected:
    // A copy of the sample `name` of the program's files, in the test's folder.
    QString sample(const char* name) const {
        const QString path = dir.filePath(QLatin1StringView(name));
        QFile::copy(QStringLiteral(KESTROVA_RESOURCES "/") + QLatin1StringView(name), path);
        return path;
    }
    // Drags `path` over the window and drops it; whether the window took the drag.
    bool drop(const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = container->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(container.get(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(container.get(), &dropped);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dropped.isAccepted();
    }
    QString plannerName() const {
        return container->planner() != nullptr ? container->planner()->objectName() : QString();
    }
};

TEST_F(DropFile, EachKindOpensInItsPlanner) {
    struct Case {
        const char* file;
        const char* window;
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
            EXPECT_EQ(state.MortMode, c.mortMode);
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
    EXPECT_NE(container->menu(), nullptr);
}

TEST_F(DropFile, UnsavedWorkIsAskedAboutFirst) {
    for (const bool letGo : {false, true}) {
        SCOPED_TRACE(letGo ? "let go" : "kept");
        start({"ToBudget", "InIncDesc=Home", "InIncAmt=100", "InIncFreq=12", "AddIncome1"});
        QWidget* before = container->planner();
        bool asked = false;
        ModalScripts::push([&](QDialog& dialog) {
            asked = dialog.objectName() == QStringLiteral("AllYesNo");
            takeStep(dialog, letGo ? "AllNo" : "AllYes");
        });
        EXPECT_TRUE(drop(sample("Sample.BGT")));
        EXPECT_TRUE(asked);
        EXPECT_EQ(container->planner() == before, !letGo);
        EXPECT_EQ(container->windowTitle().contains(u"Sample.BGT"), letGo)
            << qPrintable(container->windowTitle());
        container.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
