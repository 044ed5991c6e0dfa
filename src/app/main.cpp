#include <QApplication>
#include <QTextStream>

// The desktop program's start-up arrives with the main window.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream(stderr) << "veltramo: the desktop program is not built yet; use veltramo-cli\n";
    return 1;
}
