#pragma once

#include <QCoreApplication>

// The names the settings and the per-user folders are kept under, once the application is made.
inline void nameApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrova"));
    QCoreApplication::setApplicationName(QStringLiteral("kestrova"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
}
