#include "MainWindow.h"

namespace platform {

namespace {
MainWindow *g_mainWindow = nullptr;
}

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    g_mainWindow = this;
}

MainWindow::~MainWindow()
{
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
}

MainWindow *mainWindow()
{
    return g_mainWindow;
}

void printFindings(int tag, const QString &module)
{
    if (MainWindow *window = mainWindow())
        window->printFindings(tag, module);
}

} // namespace platform
