#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

// The lines of one printed page read back from a PDF: blank lines left out and the
// common left margin taken off, so they compare with the plain-text printout.
inline QStringList printedLines(const QString& page) {
    QStringList lines;
    for (const QString& line : page.split(u'\n')) {
        if (!line.trimmed().isEmpty()) lines.append(line);
    }
    qsizetype margin = 1000;
    for (const QString& line : lines) {
        qsizetype blanks = 0;
        while (line.at(blanks) == u' ') ++blanks;
        margin = std::min(margin, blanks);
    }
    for (QString& line : lines) line = line.mid(margin);
    return lines;
}

// Every page of a text whose pages are separated by form feeds, read as above.
inline QList<QStringList> printedPages(const QString& text) {
    QList<QStringList> pages;
    for (const QString& page : text.split(u'\f', Qt::SkipEmptyParts)) {
        pages.append(printedLines(page));
    }
    return pages;
}

// The text of a PDF as pdftotext lays it out on a grid of 6.6 points, one character of
// 11 point "Courier New" (0.6 em); pages end with a form feed.
inline QString pdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-fixed"),
                                                QStringLiteral("6.6"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline bool havePdfToText() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}
