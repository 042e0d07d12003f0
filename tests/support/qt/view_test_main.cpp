#include <gtest/gtest.h>

#include <QApplication>

#include "i18n.h"
#include "program/application.h"

// The view tests share one application, set up as the program's, on the platform the test
// environment names (CTest names the offscreen one); run by hand, the offscreen one too. The
// messages' catalogues are the build tree's.
int main(int argc, char** argv) {
    miv::i18n::setCatalogueFolder(MIV_LOCALE_FOLDER);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    miv::qt::setUpApplication(miv::FontSpec{});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
