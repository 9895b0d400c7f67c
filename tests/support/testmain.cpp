#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QLoggingCategory>

#include "accessiblename.h"
#include "keyboardrules.h"
#include "modal.h"
#include "windowcontrols.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    QApplication app(argc, argv);
    installAccessibleReadings();
    installKeyboardRules();
    useInterfaceFont();
    ModalScripts::setEnabled(true);
    return RUN_ALL_TESTS();
}
