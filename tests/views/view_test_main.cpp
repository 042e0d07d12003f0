#include <gtest/gtest.h>

#include <QApplication>

#include "ui/qt/application.h"

// The view tests share one application on the offscreen platform, set up as the program's.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    miv::qt::setUpApplication(miv::FontSpec{});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
