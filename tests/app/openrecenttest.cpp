#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include "containermenus.h"
#include "everywindow.h"
#include "filekinds.h"
#include "recentfiles.h"

// File > Open Recent: the files opened and saved last, opened again from the list; a
// file that has gone is said to be gone and taken off.
namespace {

class OpenRecent : public EveryWindow {
protected:
    void startListing() {
        start();
        container->setRecentFiles(&recent);
    }
    QString sample(const char* name) const {
        const QString path = dir.filePath(QLatin1StringView(name));
        QFile::copy(QStringLiteral(KESTROVA_RESOURCES "/") + QLatin1StringView(name), path);
        return path;
    }
    // The paths File > Open Recent offers, as the user sees it when File opens.
    QList<QAction*> listed() const {
        auto* file = container->menuBar()->findChild<QMenu*>(QStringLiteral("FileMenu"));
        Q_EMIT file->aboutToShow();
        auto* menu = file->findChild<QMenu*>(QStringLiteral("FileOpenRecentMenu"));
        QList<QAction*> items;
        for (QAction* a : menu->actions()) {
            if (!a->isSeparator()) items << a;
        }
        return items;
    }
    static void choose(QAction* item) {
        item->trigger();
        QCoreApplication::processEvents();  // it opens once the menu has closed
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    RecentFiles recent{dir.filePath(QStringLiteral("recent.conf"))};
};

TEST_F(OpenRecent, AFileOpenedIsListedAndOpensAgainFromTheList) {
    startListing();
    const QString mortgage = sample("Sample.UMD");
    const QString budget = sample("Sample.BGT");
    container->openNamedFile(mortgage);
    ASSERT_NE(container->planner(), nullptr);
    EXPECT_EQ(recent.files(kFileKindMortgage), QStringList{mortgage});
    container->showMenu();
    container->openNamedFile(budget);
    container->showMenu();

    const QList<QAction*> items = listed();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0)->data().toString(), budget);  // the budget kind comes first
    EXPECT_EQ(items.at(1)->data().toString(), mortgage);
    choose(items.at(1));
    ASSERT_NE(container->planner(), nullptr);
    EXPECT_EQ(container->planner()->objectName(), QStringLiteral("MortgageCalc"));
    EXPECT_TRUE(container->windowTitle().contains(u"Sample.UMD"));
}

TEST_F(OpenRecent, AGoneFileIsSaidToBeGoneAndDropped) {
    startListing();
    const QString gone = sample("NetSampl.NWS");
    recent.add(gone);
    ASSERT_TRUE(QFile::remove(gone));
    QString told;
    ModalScripts::push([&](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) told = box->text();
    });
    const QList<QAction*> items = listed();
    ASSERT_EQ(items.size(), 1);
    choose(items.front());
    EXPECT_TRUE(told.contains(QStringLiteral("no longer there"))) << qPrintable(told);
    EXPECT_TRUE(recent.files(kFileKindNetWorth).isEmpty());
    EXPECT_NE(container->menu(), nullptr);
    EXPECT_TRUE(listed().isEmpty());
}

// The main menu lists the same files beside its commands: Alt+R goes to the list, the
// arrow keys choose and Enter opens the file in its planner; a file that has gone is said
// to be gone and taken off, there and in File > Open Recent.
TEST_F(OpenRecent, TheMenuListsThemAndOpensOneFromTheKeyboard) {
    startListing();
    const auto list = [this] {
        return container->menu()->findChild<QListWidget*>(QStringLiteral("RecentFiles"));
    };
    ASSERT_NE(list(), nullptr);
    EXPECT_FALSE(list()->isVisible());  // nothing opened yet

    const QString mortgage = sample("Sample.UMD");
    const QString gone = sample("NetSampl.NWS");
    recent.add(mortgage);
    recent.add(gone);
    ASSERT_TRUE(QFile::remove(gone));
    container->showMenu();
    ASSERT_TRUE(list()->isVisible());
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("NetSampl.NWS"));  // net worth first
    EXPECT_EQ(list()->item(1)->data(Qt::AccessibleDescriptionRole).toString(),
              QDir::toNativeSeparators(mortgage));
    EXPECT_EQ(list()->accessibleName(), QStringLiteral("Recent Files"));

    const auto openCurrent = [this, &list] {
        QTest::keyClick(container->menu(), Qt::Key_R, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), list());
        QTest::keyClick(list(), Qt::Key_Return);
        QCoreApplication::processEvents();  // it opens once the key is done with
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    QString told;
    ModalScripts::push([&](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) told = box->text();
    });
    openCurrent();
    EXPECT_TRUE(told.contains(QStringLiteral("no longer there"))) << qPrintable(told);
    EXPECT_TRUE(recent.files(kFileKindNetWorth).isEmpty());
    ASSERT_NE(container->menu(), nullptr);
    ASSERT_EQ(list()->count(), 1);
    EXPECT_EQ(listed().size(), 1);

    openCurrent();
    ASSERT_NE(container->planner(), nullptr);
    EXPECT_EQ(container->planner()->objectName(), QStringLiteral("MortgageCalc"));
    EXPECT_TRUE(container->windowTitle().contains(u"Sample.UMD"));
}

}  // namespace
