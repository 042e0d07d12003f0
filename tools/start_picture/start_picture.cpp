// Writes the picture that the main window's thumbnail shows at start, decoded, as C++ data:
//   start_picture OUTPUT.cpp [NUMBER=PICTURE.jpg ...]
// NUMBER=PICTURE.jpg are the content set's pictures by number. The program then draws its first
// frame without loading the JPEG reader and the decoder library (about 0.5 MB of resident memory
// and 2 M instructions); every other picture is decoded when it is first shown. Without a picture
// at start it writes an empty start picture (number 0).
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdio>

#include "forms/main/miv.h"

namespace {

// The picture the thumbnail shows once the form has started, as in the program.
miv::PictureId pictureAtStart() {
    miv::MIV form;
    form.Form_Load();
    return form.Grafika[miv::kThumbnail].picture();
}

// The file of picture NUMBER among the NUMBER=FILE arguments; empty when there is none.
QString fileOf(miv::PictureId number, const QStringList& pictures) {
    const QString prefix = QString::number(number) + QLatin1Char('=');
    for (const QString& picture : pictures) {
        if (picture.startsWith(prefix)) {
            return picture.mid(prefix.size());
        }
    }
    return {};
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
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: start_picture OUTPUT.cpp [NUMBER=PICTURE.jpg ...]\n");
        return 2;
    }
    const QString output = arguments[1];
    const QStringList pictures = arguments.mid(2);
    const miv::PictureId number = pictureAtStart();
    QImage image;
    const QString file = number > 0 ? fileOf(number, pictures) : QString();
    if (!file.isEmpty()) {
        // The program's own reading: the format named, not detected.
        QImageReader reader(file, "jpg");
        reader.setAutoDetectImageFormat(false);
        image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "start_picture: %s: %s\n", qPrintable(file),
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
