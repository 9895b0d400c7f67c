/*
 * Describes the four kinds of data file in one table and answers questions about file names from
 * it: the kind a path has, whether a typed name has the right ending, and which names a filter
 * shows. Extensions are compared in capitals, so the case of a name does not matter.
 */
#include "filekinds.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

const FileKindInfo* fileKindInfo(int kind) {
    // The table is static, so the pointers handed out stay valid while the program runs.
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

int fileKindOfPath(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype point = name.lastIndexOf(u'.');
    // A name that only starts with a point, such as .bgt, has no extension here.
    if (point <= 0) return 0;
    const QString extension = name.mid(point).toUpper();
    // The result is used without a null check, so each number from the first kind to the last
    // needs a row in the table.
    for (int kind = kFileKindBudget; kind <= kFileKindLoan; ++kind) {
        if (fileKindInfo(kind)->extension == extension) return kind;
    }
    return 0;
}

QString typedExtension(const QString& name) {
    // This counts from the first point, unlike fileKindOfPath: a.b.bgt gives .B.BGT, which is no
    // required extension.
    const qsizetype point = name.indexOf(u'.');
    return point < 0 ? QString() : name.mid(point).toUpper();
}

bool hasRequiredExtension(const FileKindInfo& info, const QString& name) {
    return typedExtension(name) == info.extension;
}

QString completedName(const FileKindInfo& info, const QString& name) {
    if (name.isEmpty()) return {};
    // The pattern "*.bgt" holds the ending as the file list shows it.
    const QString completed = name.contains(u'.') ? name : name + info.pattern.mid(1);
    return hasRequiredExtension(info, completed) ? completed : QString();
}

QString bothCasesNameFilter(const FileKindInfo& info) {
    const QString capitals = u'*' + info.extension;
    QString filter = info.typeCaption;
    // "Budget Database (*.bgt)" becomes "Budget Database (*.bgt *.BGT)", for file systems that
    // tell cases apart.
    return filter.replace(info.pattern + u')', info.pattern + u' ' + capitals + u')');
}

bool matchesPattern(const QString& name, const QString& pattern) {
    const QStringList parts = pattern.split(u';', Qt::SkipEmptyParts);
    for (QString part : parts) {
        part = part.trimmed();
        // Taken literally, *.* would demand a point and miss names without an extension.
        if (part == QStringLiteral("*.*")) part = QStringLiteral("*");
        // The expression is anchored, so a part must match the whole name; an empty pattern has no
        // parts and matches nothing.
        const QRegularExpression wildcard =
            QRegularExpression::fromWildcard(part, Qt::CaseInsensitive);
        if (wildcard.match(name).hasMatch()) return true;
    }
    return false;
}

bool isBadSaveName(const QString& name) { return name.contains(u'*') || name.contains(u'?'); }
