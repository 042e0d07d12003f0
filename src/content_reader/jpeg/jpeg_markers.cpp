/*
 * Walks JPEG marker segments from SOI up to the first start of scan or end of image, recording the
 * frame kind, size, component count and whether a JFIF APP0 is present. A missing marker byte or a
 * segment that overruns ends the walk with an error.
 */
#include "jpeg_markers.h"

namespace jpeg {

Info parse(const unsigned char* data, std::size_t size) {
    Info info;
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) {
        info.error = "no SOI marker";
        return info;
    }
    info.soi = true;
    std::size_t pos = 2;
    while (pos + 4 <= size) {
        if (data[pos] != 0xFF) {
            info.error = "marker expected";
            return info;
        }
        unsigned marker = data[pos + 1];
        if (marker == 0xFF) {  // fill byte
            ++pos;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) {  // end of image or start of scan
            info.scan = marker == 0xDA;
            break;
        }
        // TEM and the restart markers RST0 to RST7 carry no length field, so only their two bytes
        // are skipped.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            pos += 2;
            continue;
        }
        // The length counts its own two bytes: for FF C0 00 11 it is 17, the segment fills pos + 2
        // to pos + 19, and its data begins at pos + 4.
        std::size_t len = (std::size_t(data[pos + 2]) << 8) | data[pos + 3];
        const unsigned char* seg = data + pos + 4;
        if (len < 2 || pos + 2 + len > size) {
            info.error = "segment runs past the end";
            return info;
        }
        if (marker == 0xE0 && len >= 7 && seg[0] == 'J' && seg[1] == 'F' && seg[2] == 'I' &&
            seg[3] == 'F' && seg[4] == 0) {
            info.jfif = true;
        }
        // C4, C8 and CC (DHT, JPG, DAC) fall in the range but are not frames.
        bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (marker == 0xC0) {
                info.baseline = true;
            } else if (marker == 0xC2) {
                info.progressive = true;
            } else {
                info.otherFrame = true;
            }
            if (len >= 8) {
                info.precision = seg[0];
                info.height = (seg[1] << 8) | seg[2];
                info.width = (seg[3] << 8) | seg[4];
                info.components = seg[5];
            }
        }
        pos += 2 + len;
    }
    return info;
}

}  // namespace jpeg
