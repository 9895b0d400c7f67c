// The yardstick of the command benchmark: a bare Qt program that makes its
// QCoreApplication, prints one line, as `kestrova --version` does, and ends.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << "bare " << QCoreApplication::applicationName() << '\n';
    return 0;
}
