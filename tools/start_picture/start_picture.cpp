// Checks the built-in test whole and writes the picture that the main window's thumbnail shows at
// start, decoded, as C++ data:
//   start_picture OUTPUT.cpp SET_DIR
// SET_DIR is the built-in test's folder, read through the program's reader (a broken set stops the
// build with the reader's FILE:LINE:COLUMN: lines) and mapped as the program maps it. The program
// then draws its first frame without loading the JPEG reader and the decoder library (about 0.5 MB
// of resident memory and 2 M instructions); every other picture is decoded when it is first shown.
// Without a picture at start it writes an empty start picture (number 0).
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdio>
#include <optional>
#include <string>

#include "content_reader/reader.h"
#include "forms/main/miv.h"
#include "test_content.h"

namespace {

// The picture the thumbnail shows once the form has started on the test, as in the program.
miv::PictureId pictureAtStart(const content_set::OpenedTest& test) {
    miv::TestContent content = miv::testContent(test.set);
    miv::MIV form(std::move(content.content), std::move(content.pictures));
    form.Form_Load();
    return form.Grafika[miv::kThumbnail].picture();
}

QByteArray source(miv::PictureId number, const QImage& image) {
    QByteArray text =
        "// The picture the thumbnail shows at start, decoded at build time "
        "(tools/start_picture).\n"
        "#include \"widgets/start_picture.h\"\n\nnamespace miv::qt {\n\n";
    if (image.isNull()) {
        return text + "const StartPicture kStartPicture{};\n\n}  // namespace miv::qt\n";
    }
    text += "namespace {\n\nalignas(16) const unsigned char kPixels[] = {";
    const auto* bytes = image.constBits();
    for (qsizetype i = 0; i < image.sizeInBytes(); ++i) {
        text += (i % 16 == 0 ? "\n    " : " ") + QByteArray::number(bytes[i]) + ',';
    }
    text += QStringLiteral(
                "\n};\n\n}  // namespace\n\nconst StartPicture kStartPicture{%1, %2, %3, "
                "%4, static_cast<QImage::Format>(%5), kPixels};\n\n}  // namespace "
                "miv::qt\n")
                .arg(number)
                .arg(image.width())
                .arg(image.height())
                .arg(image.bytesPerLine())
                .arg(static_cast<int>(image.format()))
                .toUtf8();
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);  // finds the image format plugins
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: start_picture OUTPUT.cpp SET_DIR\n");
        return 2;
    }
    const QString output = arguments[1];
    const content_set::OpenResult opened = content_set::openTest(arguments[2].toStdString());
    if (!opened.test) {
        for (const content_set::Diagnostic& problem : opened.problems) {
            std::fprintf(stderr, "%s\n", content_set::format(problem).c_str());
        }
        return 1;
    }
    const miv::PictureId number = pictureAtStart(*opened.test);
    QImage image;
    if (number > 0) {
        const std::optional<std::string> bytes =
            content_set::readPicture(*opened.test, number, 1).bytes;
        if (!bytes) {
            std::fprintf(stderr, "start_picture: picture %d cannot be read\n", number);
            return 1;
        }
        // The program's own reading: the format named, not detected.
        QByteArray data(bytes->data(), static_cast<qsizetype>(bytes->size()));
        QBuffer buffer(&data);
        QImageReader reader(&buffer, "jpg");
        reader.setAutoDetectImageFormat(false);
        image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "start_picture: picture %d: %s\n", number,
                         qPrintable(reader.errorString()));
            return 1;
        }
    }
    QFile out(output);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(source(number, image)) < 0 || !out.flush()) {
        std::fprintf(stderr, "start_picture: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
