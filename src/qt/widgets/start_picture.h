#pragma once

#include <QImage>

#include "controls/simple_controls.h"

namespace miv::qt {

// The picture that the main window's thumbnail shows at start, decoded when the program was
// built (tools/start_picture), pixel for pixel what the JPEG reader makes of it: the first frame
// is drawn without loading a JPEG decoder. Number 0 and no pixels when the thumbnail shows no
// picture at start.
struct StartPicture {
    PictureId number = 0;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    QImage::Format format = QImage::Format_Invalid;
    const unsigned char* pixels = nullptr;
};

extern const StartPicture kStartPicture;

}  // namespace miv::qt
