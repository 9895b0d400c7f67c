#include <QApplication>
#include <QDir>

#include "helpsections.h"
#include "helpwindow.h"
#include "mdicontainer.h"
#include "programname.h"
#include "settingsfile.h"
#include "standardmessage.h"

// The help window: the section of the control asked about, over an open dialog too.

void MDIContainer::showHelp() { showHelpSection(QLatin1StringView(kHelpContents)); }

QString MDIContainer::helpSectionOf(const QObject* object) const {
    // The nearest window around the control that has a section of its own.
    for (; object != nullptr; object = object->parent()) {
        const QString section =
            helpSectionFor(object->objectName(), mPlannerKind == Planner::Loan ? 2 : 1);
        if (!section.isEmpty()) return section;
    }
    return QLatin1StringView(kHelpContents);
}

void MDIContainer::showHelpSection(const QString& section) {
    const QString path = findHelpFile(mStore.folder());
    if (path.isEmpty()) {
        showStandardMessage(programName(), QStringLiteral("The help file %1 was not found in %2.")
                                               .arg(QLatin1StringView(kHelpFileName),
                                                    QDir::toNativeSeparators(mStore.folder())));
        return;
    }
    // Over an open dialog the help window belongs to it, so that it can be used.
    QWidget* owner = QApplication::activeModalWidget();
    if (mHelp != nullptr && mHelp->parentWidget() != owner) {
        mHelp->close();
        mHelp = nullptr;
    }
    if (mHelp == nullptr) mHelp = new HelpWindow(owner);
    if (!mHelp->load(path)) {
        mHelp->close();
        mHelp = nullptr;
        showStandardMessage(programName(), QStringLiteral("The help file %1 could not be read.")
                                               .arg(QDir::toNativeSeparators(path)));
        return;
    }
    mHelp->showMaximized();
    mHelp->showSection(section);
    mHelp->raise();
    mHelp->activateWindow();
}
