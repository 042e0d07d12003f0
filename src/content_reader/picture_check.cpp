/*
 * Checks a JPEG picture's bytes against what the picture window can show, before any decoding.
 * jpeg::parse reads the header into an Info; kindError refuses anything but an 8-bit,
 * three-component baseline JPEG; verdictOf then adds the pixel-size checks, giving an error or a
 * warning. checkPicture judges the whole file, including its end-of-image marker.
 * checkPictureHeader judges only a prefix and gives nothing when that prefix holds no start of
 * scan, so that the caller reads the whole file instead. doubleName gives the 2x picture's name,
 * and scale 2 checks that picture against doubled limits.
 */
#include "content_reader/picture_check.h"

#include "content_reader/reader.h"
#include "i18n.h"
#include "jpeg_markers.h"
#include "layout_limits.h"

namespace content_set {
namespace {

using miv::i18n::tr;
using miv::layout::kMaxPictureHeight;
using miv::layout::kMaxPictureWidth;
namespace layout = miv::layout;

// What the picture window shows of a picture, in pixels.
constexpr int kPictureBoxWidth = layout::kPictureBoxWidth / layout::kTwipsPerPixel;
constexpr int kPictureBoxHeight = layout::kPictureBoxHeight / layout::kTwipsPerPixel;

// For example, size(640, 480) gives "640 x 480", the form every size message uses.
std::string size(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// Entropy-coded data escapes every 0xFF byte, so after the first start of scan the end-of-image
// marker stands only at the picture's end: without it the file was cut short.
bool endsItsScan(const std::string& bytes) {
    const std::size_t scan = bytes.find("\xFF\xDA");
    const std::size_t end = bytes.rfind("\xFF\xD9");
    // Missing markers, or a last end marker that comes before the first scan, give false.
    return scan != std::string::npos && end != std::string::npos && end > scan;
}

std::string kindError(const std::string& bytes, const jpeg::Info& info, const std::string& file) {
    // A file shorter than four bytes compares unequal here rather than failing. The PNG test comes
    // before the start-of-image test so that a PNG gets its own message.
    if (bytes.compare(0, 4, "\x89PNG") == 0) {
        return tr("{1} is a PNG picture, not a JPEG; save it as a baseline JPEG", {file});
    }
    if (!info.soi) {
        return tr("{1} is not a JPEG picture; save it as a baseline JPEG", {file});
    }
    if (!info.error.empty()) {
        // The header reader's words ("segment runs past the end"), which po/bg.po translates too.
        return tr("{1} is a broken JPEG picture ({2}); save it again as a baseline JPEG",
                  {file, tr(info.error.c_str())});
    }
    // This comes before the progressive test: a file with no frame header at all is reported as
    // broken, not as a wrong kind.
    if (!info.baseline && !info.progressive && !info.otherFrame) {
        return tr(
            "{1} is a broken JPEG picture (no frame header before its picture data); save "
            "it again as a baseline JPEG",
            {file});
    }
    if (info.progressive) {
        return tr("{1} is a progressive JPEG; save it as a baseline JPEG", {file});
    }
    // Any other frame type, or a sample precision other than 8 bits, is refused even when a
    // baseline frame is also present.
    if (!info.baseline || info.otherFrame || info.precision != 8) {
        return tr("{1} is not a baseline JPEG; save it as a baseline JPEG", {file});
    }
    if (info.components == 1) {
        return tr(
            "{1} is a grey JPEG (1 colour component); save it as a colour (RGB) baseline "
            "JPEG",
            {file});
    }
    if (info.components == 4) {
        return tr(
            "{1} is a CMYK JPEG (4 colour components); save it as a colour (RGB) baseline "
            "JPEG",
            {file});
    }
    // This is reached only with a component count other than 1, 3 or 4, for example 2.
    if (info.components != 3) {
        return tr("{1} is a JPEG of {2} colour components; save it as a colour (RGB) baseline JPEG",
                  {file, std::to_string(info.components)});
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

namespace {

// The checks from INFO, parsed from BYTES, which are the whole picture only when WHOLE.
PictureVerdict verdictOf(const std::string& bytes, const jpeg::Info& info, bool whole, int scale,
                         const std::string& file) {
    PictureVerdict verdict;
    verdict.error = kindError(bytes, info, file);
    if (!verdict.error.empty()) {
        return verdict;
    }
    // A header can parse without error and still give no size; this is checked before the size
    // limits so that 0 never passes them.
    if (info.width == 0 || info.height == 0) {
        verdict.error =
            tr("{1} is a broken JPEG picture (no pixel size in its header); save it "
               "again as a baseline JPEG",
               {file});
    } else if (info.width > kMaxPictureWidth * scale || info.height > kMaxPictureHeight * scale) {
        verdict.error =
            tr("{1} is {2} pixels, larger than the picture window can show (at most "
               "{3} pixels)",
               {file, size(info.width, info.height),
                size(kMaxPictureWidth * scale, kMaxPictureHeight * scale)});
    } else if (whole && !endsItsScan(bytes)) {
        verdict.error =
            tr("{1} is cut short: its picture data has no end-of-image marker; save "
               "it again",
               {file});
    } else if (info.width > kPictureBoxWidth * scale || info.height > kPictureBoxHeight * scale) {
        // The picture window shows the picture unscaled from its top-left corner: the rest is
        // lost to the learner. (The thumbnail shows less, its top-left corner only, by design.)
        verdict.warning =
            tr("{1} is {2} pixels; the picture window shows only its top-left {3} "
               "pixels: draw it at most {3}",
               {file, size(info.width, info.height),
                size(kPictureBoxWidth * scale, kPictureBoxHeight * scale)});
    }
    return verdict;
}

}  // namespace

PictureVerdict checkPicture(const std::string& bytes, int scale, const std::string& file) {
    const jpeg::Info info =
        jpeg::parse(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Always whole, so a file cut short is caught by endsItsScan.
    return verdictOf(bytes, info, true, scale, file);
}

std::optional<PictureVerdict> checkPictureHeader(const std::string& prefix, int scale,
                                                 const std::string& file) {
    const jpeg::Info info =
        jpeg::parse(reinterpret_cast<const unsigned char*>(prefix.data()), prefix.size());
    // No start of scan within the prefix means its header may run further, so no verdict is given
    // from it.
    if (!info.scan) {
        return std::nullopt;
    }
    return verdictOf(prefix, info, false, scale, file);
}

}  // namespace content_set
