#include "picture_check.h"

#include "content_set.h"
#include "jpeg_markers.h"

namespace content_set {
namespace {

std::string size(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// Entropy-coded data escapes every 0xFF byte, so after the first start of scan the end-of-image
// marker stands only at the picture's end: without it the file was cut short.
bool endsItsScan(const std::string& bytes) {
    const std::size_t scan = bytes.find("\xFF\xDA");
    const std::size_t end = bytes.rfind("\xFF\xD9");
    return scan != std::string::npos && end != std::string::npos && end > scan;
}

std::string kindError(const std::string& bytes, const jpeg::Info& info) {
    if (bytes.compare(0, 4, "\x89PNG") == 0) {
        return "is a PNG picture, not a JPEG; save it as a baseline JPEG";
    }
    if (!info.soi) {
        return "is not a JPEG picture";
    }
    if (!info.error.empty()) {
        return "is a broken JPEG picture (" + info.error + ")";
    }
    if (!info.baseline && !info.progressive && !info.otherFrame) {
        return "is a broken JPEG picture (no frame header before its picture data)";
    }
    if (info.progressive) {
        return "is a progressive JPEG; save it as a baseline JPEG";
    }
    if (!info.baseline || info.otherFrame || info.precision != 8) {
        return "is not a baseline JPEG; save it as a baseline JPEG";
    }
    if (info.components != 3) {
        const std::string kind =
            info.components == 1 ? "a grey JPEG (1 colour component)"
            : info.components == 4
                ? "a CMYK JPEG (4 colour components)"
                : "a JPEG of " + std::to_string(info.components) + " colour components";
        return "is " + kind + "; save it as a colour (RGB) baseline JPEG";
    }
    return "";
}

}  // namespace

std::string doubleName(const std::string& name) {
    const std::string suffix = ".jpg";
    if (name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return "";
    }
    return name.substr(0, name.size() - suffix.size()) + "@2x" + suffix;
}

PictureVerdict checkPicture(const std::string& bytes, int scale) {
    PictureVerdict verdict;
    const jpeg::Info info =
        jpeg::parse(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    verdict.error = kindError(bytes, info);
    if (!verdict.error.empty()) {
        return verdict;
    }
    if (info.width == 0 || info.height == 0) {
        verdict.error = "is a broken JPEG picture (no pixel size in its header)";
    } else if (info.width > kMaxPictureWidth * scale || info.height > kMaxPictureHeight * scale) {
        verdict.error = "is " + size(info.width, info.height) +
                        " pixels, larger than the picture window can show (at most " +
                        size(kMaxPictureWidth * scale, kMaxPictureHeight * scale) + " pixels)";
    } else if (!endsItsScan(bytes)) {
        verdict.error = "is cut short: its picture data has no end-of-image marker";
    } else if (scale == 1 && (info.width > kThumbnailWidth || info.height > kThumbnailHeight)) {
        // The 2x picture is the same drawing: the warning of the normal one speaks for both.
        verdict.warning =
            "is " + size(info.width, info.height) + " pixels; a learner sees only its top-left " +
            size(kThumbnailWidth, kThumbnailHeight) + " pixels in the thumbnail and " +
            size(kPictureBoxWidth, kPictureBoxHeight) + " in the picture window";
    }
    return verdict;
}

}  // namespace content_set
