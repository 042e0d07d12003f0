// Renders an SVG at 32 x 32 pixels and reduces it to 16 colours: index 0 is transparent, the
// other 15 are the drawing's own colours and the blends its anti-aliased edges need. Every pixel
// less than half covered becomes transparent; every other one takes the nearest palette colour.
// Writes it twice: as PNG for the desktop's icon theme, and as XPM for the window icon, which the
// program reads without a PNG decoder.
// With --size it renders the SVG at N x N pixels in full colour instead, for the icon theme's
// other sizes (32 x 32 stays the 16-colour picture, the same as the window icon).
// Usage: make_icon INPUT.svg OUTPUT.png OUTPUT.xpm
//        make_icon --size N INPUT.svg OUTPUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <limits>

namespace {

constexpr int kSize = 32;
constexpr int kLargestSize = 1024;

// The colours of miv.svg first, then the blends between colours that meet.
const QRgb kOpaque[] = {
    0xfff6f3df,  // the disc
    0xff8aa878,  // the rim of the disc
    0xffc4d3ad,  // rim and disc
    0xff6b4a2b,  // the stalk
    0xffad9c80,  // stalk and disc
    0xff1f5a22,  // the edge of the blade
    0xff8ba581,  // blade edge and disc
    0xff2e7a2f,  // blade edge and blade
    0xff3f9b3c,  // the blade
    0xffd4ec9a,  // the veins
    0xff8ac36b,  // veins and blade
    0xff65af53,  // veins and blade, mostly blade
    0xffb0da83,  // veins and blade, mostly veins
    0xff7a9f5e,  // blade edge and veins
    0xff45622f,  // blade edge and stalk
};

int distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

// The drawing at size x size pixels, anti-aliased, with straight (not premultiplied) alpha.
QImage render(QSvgRenderer& renderer, int size) {
    QImage full(size, size, QImage::Format_ARGB32_Premultiplied);
    full.fill(Qt::transparent);
    {
        QPainter painter(&full);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    return full.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // no display needed
    }
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const bool sized = argc == 5 && qstrcmp(argv[1], "--size") == 0;
    bool sizeOk = false;
    const int size = sized ? QByteArray(argv[2]).toInt(&sizeOk) : kSize;
    if ((argc != 4 && !sized) || (sized && (!sizeOk || size < 1 || size > kLargestSize))) {
        err << "Usage: make_icon INPUT.svg OUTPUT.png OUTPUT.xpm\n"
               "       make_icon --size N INPUT.svg OUTPUT.png\n";
        return 2;
    }
    const char* input = argv[sized ? 3 : 1];
    QSvgRenderer renderer(QString::fromLocal8Bit(input));
    if (!renderer.isValid()) {
        err << "Cannot read " << input << "\n";
        return 1;
    }
    if (sized) {
        if (!render(renderer, size).save(QString::fromLocal8Bit(argv[4]), "PNG")) {
            err << "Cannot write " << argv[4] << "\n";
            return 1;
        }
        return 0;
    }
    const QImage full = render(renderer, kSize);

    QVector<QRgb> palette{qRgba(0, 0, 0, 0)};
    for (QRgb colour : kOpaque) {
        palette.append(colour);
    }
    QImage icon(kSize, kSize, QImage::Format_Indexed8);
    icon.setColorTable(palette);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const QRgb pixel = full.pixel(x, y);
            int best = 0;
            if (qAlpha(pixel) >= 128) {
                int bestDistance = std::numeric_limits<int>::max();
                for (int i = 1; i < palette.size(); ++i) {
                    const int d = distance(pixel, palette[i]);
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = i;
                    }
                }
            }
            icon.setPixel(x, y, static_cast<uint>(best));
        }
    }
    // The XPM writer keeps transparency only from a 32-bit image with alpha.
    const QImage forXpm = icon.convertToFormat(QImage::Format_ARGB32);
    for (int out = 2; out <= 3; ++out) {
        const bool png = out == 2;
        if (!(png ? icon : forXpm).save(QString::fromLocal8Bit(argv[out]), png ? "PNG" : "XPM")) {
            err << "Cannot write " << argv[out] << "\n";
            return 1;
        }
    }
    return 0;
}
