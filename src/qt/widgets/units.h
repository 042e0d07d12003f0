#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string>

#include "shared/colour.h"
#include "shared/geometry.h"

namespace miv::qt {

// At 96 DPI a pixel is layout::kTwipsPerPixel twips; Qt's device-independent pixels then scale on
// high-DPI screens. This is the one place that converts twips.
int twipsToPixels(int twips);
QRect toPixels(const Rect& rect);

QColor toQColor(ColourValue colour);
QFont toQFont(const FontSpec& font);
QString toQString(const std::string& text);
// Texts keep CR LF line breaks; a text widget shows them as plain line breaks.
QString toDisplayText(const std::string& text);

}  // namespace miv::qt
