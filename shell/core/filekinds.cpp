#include "filekinds.h"

#include <QRegularExpression>
#include <QStringList>

const FileKindInfo* fileKindInfo(int kind) {
    static const FileKindInfo kinds[] = {
        {kFileKindBudget, QStringLiteral("*.bgt"), QStringLiteral("Budget Database (*.bgt)"),
         QStringLiteral(".BGT"), QStringLiteral("Must use .BGT")},
        {kFileKindNetWorth, QStringLiteral("*.nws"), QStringLiteral("Net Worth Data (*.nws)"),
         QStringLiteral(".NWS"), QStringLiteral("Must use .NWS")},
        {kFileKindMortgage, QStringLiteral("*.umd"), QStringLiteral("Mortgage Data (*.umd)"),
         QStringLiteral(".UMD"), QStringLiteral("Must use .UMD")},
        {kFileKindLoan, QStringLiteral("*.uld"), QStringLiteral("Loan Database (*.uld)"),
         QStringLiteral(".ULD"), QStringLiteral("Must use .ULD")},
    };
    for (const FileKindInfo& info : kinds) {
        if (info.kind == kind) return &info;
    }
    return nullptr;
}

QString typedExtension(const QString& name) {
    const qsizetype point = name.indexOf(u'.');
    return point < 0 ? QString() : name.mid(point).toUpper();
}

bool hasRequiredExtension(const FileKindInfo& info, const QString& name) {
    return typedExtension(name) == info.extension;
}

bool matchesPattern(const QString& name, const QString& pattern) {
    const QStringList parts = pattern.split(u';', Qt::SkipEmptyParts);
    for (QString part : parts) {
        part = part.trimmed();
        if (part == QStringLiteral("*.*")) part = QStringLiteral("*");
        const QRegularExpression wildcard =
            QRegularExpression::fromWildcard(part, Qt::CaseInsensitive);
        if (wildcard.match(name).hasMatch()) return true;
    }
    return false;
}

bool isBadSaveName(const QString& name) { return name.contains(u'*') || name.contains(u'?'); }
