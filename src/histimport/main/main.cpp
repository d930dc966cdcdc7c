// Brenvik: the history program. It starts and ends until its window is built.
#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brenvik"));
    return 0;
}
