// plant_pictures: paints the plant pictures of the learning program and saves
// them as baseline JPEG files 1.jpg ... 28.jpg in the given folder, and the
// same drawings at twice the resolution as 1@2x.jpg ... 28@2x.jpg (Qt's name
// for a picture for screens with a device pixel ratio of 2).
//
//   plant_pictures OUTPUT_DIR [--sheet SHEET.png] [--only N,M,...]
//
// For every picture the JPEG quality is chosen so that the file lands close to
// its target size; its 2x file is saved at that same quality. --sheet writes a
// 3x enlarged contact sheet that marks the part shown as a thumbnail (red) and
// in the picture window (blue).
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "botany.h"
#include "jpeg_markers.h"
#include "plants.h"

namespace {

constexpr int kMaxBytes = 12 * 1024;
constexpr int kThumbW = 105;
constexpr int kThumbH = 89;
constexpr int kWindowW = 113;
constexpr int kWindowH = 121;

// The plant drawn on width x height pixels times the scale: the same drawing in the same
// coordinates, only the painter maps each unit to scale x scale pixels.
QImage paint(const PlantPicture& plant, int scale) {
    const QSize size(plant.width, plant.height);
    QImage img(size * scale, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.scale(scale, scale);
    botany::paintBackground(p, size);
    plant.draw(p, size);
    p.end();
    return img;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A baseline JFIF JPEG, 8 bits, 3 components, of the given pixel size.
bool isExpectedJpeg(const QByteArray& bytes, int width, int height) {
    const jpeg::Info info = jpeg::parse(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                        std::size_t(bytes.size()));
    return info.isBaselineJfifRgb() && info.width == width && info.height == height;
}

QByteArray encode(const QImage& img, int quality) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", quality);
    return bytes;
}

// Picks the quality whose file size is closest to the target, staying under the cap.
QByteArray encodeNear(const QImage& img, int target, int* chosenQuality) {
    QByteArray best;
    int bestQ = -1;
    for (int q = 30; q <= 100; ++q) {
        QByteArray b = encode(img, q);
        if (b.size() > kMaxBytes) {
            break;
        }
        if (bestQ < 0 || std::abs(b.size() - target) < std::abs(best.size() - target)) {
            best = b;
            bestQ = q;
        }
    }
    if (bestQ < 0) {
        best = encode(img, 30);
        bestQ = 30;
    }
    *chosenQuality = bestQ;
    return best;
}

void writeSheet(const QString& dir, const QString& sheetPath,
                const std::vector<PlantPicture>& plants) {
    const int scale = 3;
    const int cell = 160 * scale + 12;
    const int cols = std::min<int>(int(plants.size()), 3);
    const int rows = (int(plants.size()) + cols - 1) / cols;
    QImage sheet(cols * cell, rows * cell, QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 90));
    QPainter p(&sheet);
    for (std::size_t i = 0; i < plants.size(); ++i) {
        QImage img(dir + QString("/%1.jpg").arg(plants[i].number));
        if (img.isNull()) {
            continue;
        }
        QPoint at(int(i % cols) * cell + 6, int(i / cols) * cell + 6);
        p.drawImage(at,
                    img.scaled(img.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 80, 230), 2, Qt::DashLine));
        p.drawRect(QRect(at, QSize(kWindowW, kWindowH) * scale));
        p.setPen(QPen(QColor(230, 30, 30), 2));
        p.drawRect(QRect(at, QSize(kThumbW, kThumbH) * scale));
    }
    p.end();
    sheet.save(sheetPath);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr,
                     "usage: plant_pictures OUTPUT_DIR [--sheet SHEET.png] [--only N,M,...]\n");
        return 2;
    }
    const QString dir = args[1];
    QString sheetPath;
    QList<int> only;
    for (int i = 2; i + 1 < args.size(); i += 2) {
        if (args[i] == "--sheet") {
            sheetPath = args[i + 1];
        } else if (args[i] == "--only") {
            for (const QString& n : args[i + 1].split(',')) {
                only << n.toInt();
            }
        }
    }
    QDir().mkpath(dir);

    int total = 0;
    int targetTotal = 0;
    bool allOk = true;
    std::printf("%3s %-26s %9s %3s %6s %6s %6s %6s  %s\n", "no", "plant", "size", "q", "bytes",
                "target", "diff", "@2x", "markers");
    std::vector<PlantPicture> chosen;
    for (const PlantPicture& plant : plantPictures()) {
        if (only.isEmpty() || only.contains(plant.number)) {
            chosen.push_back(plant);
        }
    }
    int total2x = 0;
    for (const PlantPicture& plant : chosen) {
        int quality = 0;
        const QByteArray bytes = encodeNear(paint(plant, 1), plant.targetBytes, &quality);
        const QByteArray bytes2x = encode(paint(plant, 2), quality);
        if (!writeFile(dir + QString("/%1.jpg").arg(plant.number), bytes) ||
            !writeFile(dir + QString("/%1@2x.jpg").arg(plant.number), bytes2x)) {
            return 1;
        }
        const bool ok = isExpectedJpeg(bytes, plant.width, plant.height) &&
                        isExpectedJpeg(bytes2x, 2 * plant.width, 2 * plant.height);
        allOk = allOk && ok;
        total += int(bytes.size());
        total2x += int(bytes2x.size());
        targetTotal += plant.targetBytes;
        double diff = 100.0 * (bytes.size() - plant.targetBytes) / plant.targetBytes;
        std::printf("%3d %-26s %4dx%-4d %3d %6d %6d %+5.1f%% %6d  %s\n", plant.number, plant.name,
                    plant.width, plant.height, quality, int(bytes.size()), plant.targetBytes, diff,
                    int(bytes2x.size()), ok ? "JFIF SOF0 8-bit 3 comp" : "WRONG");
    }
    std::printf("total %d bytes (target %d), @2x %d bytes\n", total, targetTotal, total2x);
    if (!sheetPath.isEmpty()) {
        writeSheet(dir, sheetPath, chosen);
    }
    return allOk ? 0 : 1;
}
