// Test entry point: a QApplication on the offscreen platform, so window and
// printing tests run without a display.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The record writers check the lines they build as rows are stored
    // against the table read back.
    if (qEnvironmentVariableIsEmpty("VARNEO_CONFERE_LINHAS"))
        qputenv("VARNEO_CONFERE_LINHAS", "1");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
