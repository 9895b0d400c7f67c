#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include "accessiblename.h"
#include "filememory.h"
#include "keyboardrules.h"
#include "leakcheck.h"
#include "modal.h"
#include "pdfprinterfile.h"
#include "windowcontrols.h"

namespace {

// Each test starts with the file window remembering nothing, as the program does.
class FreshFileMemory : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { setLastChosenFolder(QString()); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFileMemory);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    // Qt's file dialog keeps its recent folders in the user's configuration: the tests'
    // folders go into one of their own.
    const QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    QApplication app(argc, argv);
    installAccessibleReadings();
    installKeyboardRules();
    useInterfaceFont();
    ModalScripts::setEnabled(true);
    setPdfFileMaker(makePdfPrinterFile);  // as the program does for a command with --pdf
    const int failed = RUN_ALL_TESTS();
    checkLeaksWhileLibrariesAreLoaded();
    return failed;
}
