/*
 * Turns the program's twips, rectangles, colour values, font specs and UTF-8 strings into Qt's
 * pixels, QRect, QColor, QFont and QString.
 */
#include "widgets/units.h"

#include <cmath>

#include "layout_limits.h"

namespace miv::qt {

int twipsToPixels(int twips) {
    // Rounds to the nearest pixel, halves away from zero.
    return static_cast<int>(std::lround(static_cast<double>(twips) / layout::kTwipsPerPixel));
}

// Each field is rounded on its own, so the right edge can be a pixel off from rounding left plus
// width.
QRect toPixels(const Rect& rect) {
    return QRect(twipsToPixels(rect.left), twipsToPixels(rect.top), twipsToPixels(rect.width),
                 twipsToPixels(rect.height));
}

QColor toQColor(ColourValue colour) {
    const Rgb rgb = components(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QFont toQFont(const FontSpec& font) {
    QFont qfont(QString::fromStdString(font.name));
    // A size of zero or less keeps QFont's default size.
    if (font.points > 0) {
        qfont.setPointSizeF(font.points);
    }
    return qfont;
}

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), text.size());
}

QString toDisplayText(const std::string& text) {
    QString display = toQString(text);
    // Only CRLF pairs become LF; a lone CR stays.
    display.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return display;
}

}  // namespace miv::qt
