// Reads the header markers of a JPEG file (no image decoding).
#pragma once

#include <cstddef>
#include <string>

namespace jpeg {

struct Info {
    bool soi = false;          // starts with FFD8
    bool jfif = false;         // has an APP0 'JFIF' segment
    bool baseline = false;     // has SOF0
    bool progressive = false;  // has SOF2
    bool otherFrame = false;   // any other SOFn
    int precision = 0;
    int width = 0;
    int height = 0;
    int components = 0;
    bool scan = false;  // the markers run up to a start of scan: the header is whole
    std::string error;

    bool isBaselineJfifRgb() const {
        return soi && jfif && baseline && !progressive && !otherFrame && precision == 8 &&
               components == 3 && error.empty();
    }
};

Info parse(const unsigned char* data, std::size_t size);

}  // namespace jpeg
