// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_chooser.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

#include "frame_view.h"
#include "framed_picture.h"
#include "i18n.h"
#include "picture_encoding.h"
#include "widgets/announcer.h"

namespace picture_chooser {
namespace {

namespace i18n = miv::i18n;

// The view the original is shown in, in pixels: room for the frame's handles on a small screen.
constexpr int kViewWidth = 560;
// With the width above, the view is 4:3; displayOf fits every original within these two bounds, so
// they decide both the largest display and the factor a tiny original is enlarged by.
constexpr int kViewHeight = 420;

// Every translated text passes through here, since i18n::tr returns a std::string and the widgets
// take a QString.
QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The original scaled once for the view: down to fit, or up by whole pixels where it is tiny, so
// that the frame can be handled on a picture of a few pixels too.
QImage displayOf(const QImage& image) {
    // Either side over its bound sends the original to fittedWithin, which keeps its proportions:
    // a 4000 x 3000 photo becomes 560 x 420, and a 1200 x 300 one 560 x 140.
    if (image.width() > kViewWidth || image.height() > kViewHeight) {
        return picture_encoding::fittedWithin(image, kViewWidth, kViewHeight);
    }
    // The largest whole factor that keeps both sides within the view: a 100 x 50 original gives
    // min(5, 8) = 5, so it is shown at 500 x 250.
    const int times =
        std::max(1, std::min(kViewWidth / image.width(), kViewHeight / image.height()));
    // Nearest-pixel scaling keeps each enlarged pixel a sharp square, so the frame's edges fall
    // visibly on the original's pixel borders.
    return image.scaled(image.width() * times, image.height() * times, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

// FRAME in the pixels of DISPLAY, which shows an original of IMAGE's size.
CropFrame scaledFrame(const CropFrame& frame, PixelSize image, const QImage& display) {
    // The factor comes from the widths alone, as the display keeps the original's proportions: an
    // original 4000 wide on a 560 display gives 0.14, so a frame at x 1000 and 2000 wide becomes x
    // 140 and 280 wide.
    const double s = static_cast<double>(display.width()) / image.width;
    CropFrame shown;
    shown.x = static_cast<int>(frame.x * s);
    shown.y = static_cast<int>(frame.y * s);
    // Truncating could make a sliver's side 0; at least one pixel keeps the copied part from being
    // empty.
    shown.width = std::max(1, static_cast<int>(frame.width * s));
    shown.height = std::max(1, static_cast<int>(frame.height * s));
    return shown;
}

// Only the kinds readableKinds finds are offered, so the dialog never lists a file this Qt cannot
// decode.
QString fileFilter() {
    QStringList patterns;
    for (const QString& kind : readableKinds()) {
        // JPEG has two usual extensions; every kind is listed in both cases too, so "png" becomes
        // "*.png *.PNG".
        patterns << (kind == QLatin1String("jpeg")
                         ? QStringLiteral("*.jpg *.jpeg *.JPG *.JPEG")
                         : QStringLiteral("*.%1 *.%2").arg(kind, kind.toUpper()));
    }
    // The patterns, joined by spaces, fill {1} of the translated label.
    return q(i18n::tr("Pictures ({1})", {patterns.join(QLatin1Char(' ')).toStdString()}));
}

// The accessible name lets a screen reader say which preview has the focus; top-left alignment
// places the pixmap in the box's corner.
QLabel* previewLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAccessibleName(name);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

// Loops until a file decodes or the teacher cancels; a refused file reopens the dialog after its
// message.
std::optional<SourcePicture> askForPictureFile(QWidget* parent) {
    // The first dialog opens in the user's pictures folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    for (;;) {
        const QString path = QFileDialog::getOpenFileName(parent, q(i18n::tr("Choose a picture")),
                                                          folder, fileFilter());
        if (path.isEmpty()) {
            return std::nullopt;
        }
        std::string error;
        if (std::optional<SourcePicture> source = readPictureFile(path, error)) {
            return source;
        }
        QMessageBox::warning(parent, q(i18n::tr("The picture cannot be used")), q(error));
        // The next dialog opens where the refused file was, not back in the pictures folder.
        folder = path;
    }
}

PictureChooserDialog::PictureChooserDialog(SourcePicture source, const CropFrame& frame,
                                           QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(q(i18n::tr("The item's picture")));
    auto* layout = new QVBoxLayout(this);
    auto* help =
        new QLabel(q(i18n::tr("Move the frame over the part of the photo the item shows: drag "
                              "it or its corners, or use the arrows; Shift with the arrows, + "
                              "and - make it larger or smaller.")),
                   this);
    help->setWordWrap(true);
    layout->addWidget(help);
    // The row is kept so that setSource can put the frame view in front of the previews and later
    // replace it.
    row_ = new QHBoxLayout;
    layout->addLayout(row_);
    // The view is made in setSource: it holds this original's display.
    auto* previews = new QVBoxLayout;
    auto* thumbnailTitle = new QLabel(q(i18n::tr("The thumbnail:")), this);
    thumbnail_ = previewLabel(q(i18n::tr("What the thumbnail shows")), this);
    // The buddy ties each title to its preview, so a screen reader reads the title with it.
    thumbnailTitle->setBuddy(thumbnail_);
    auto* windowTitle = new QLabel(q(i18n::tr("The picture window:")), this);
    pictureWindow_ = previewLabel(q(i18n::tr("What the picture window shows")), this);
    windowTitle->setBuddy(pictureWindow_);
    frameSize_ = new QLabel(this);
    frameSize_->setWordWrap(true);
    previews->addWidget(thumbnailTitle);
    previews->addWidget(thumbnail_);
    previews->addWidget(windowTitle);
    previews->addWidget(pictureWindow_);
    previews->addWidget(frameSize_);
    previews->addStretch();
    row_->addLayout(previews);
    // Says the frame's new place aloud when a key moves or resizes it.
    announcer_ = new miv::qt::Announcer(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* another =
        buttons->addButton(q(i18n::tr("Another file…")), QDialogButtonBox::ActionRole);
    connect(another, &QPushButton::clicked, this, &PictureChooserDialog::chooseAnotherFile);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Last, since showPreviews, which setSource calls, writes to the previews, the size label and
    // the announcer made above.
    setSource(std::move(source), frame);
}

// Called once by the constructor and again for each file chosen with "Another file…".
void PictureChooserDialog::setSource(SourcePicture source, const CropFrame& frame) {
    source_ = std::move(source);
    display_ = displayOf(source_.image);
    const PixelSize size{source_.image.width(), source_.image.height()};
    auto* view = new FrameView(display_, size, frame, this);
    if (frameView_ != nullptr) {
        // replaceWidget hands back the old layout item, deleted here; the old view itself is
        // deleted with deleteLater, once the event being handled is done.
        delete row_->replaceWidget(frameView_, view);
        frameView_->deleteLater();
    } else {
        // Index 0 puts the view left of the previews; stretch 1 gives it the row's spare width.
        row_->insertWidget(0, view, 1);
    }
    frameView_ = view;
    // Each change of the frame redraws the previews, with byKey deciding whether they are
    // announced.
    connect(view, &FrameView::frameChanged, this, &PictureChooserDialog::showPreviews);
    // The focus lets the arrows and + and - move the frame at once, without a click.
    view->setFocus();
    // The first previews are shown without being announced: no key has moved the frame yet.
    showPreviews(false);
}

// On cancel the dialog keeps its current original and frame.
void PictureChooserDialog::chooseAnotherFile() {
    if (std::optional<SourcePicture> source = askForPictureFile(this)) {
        const PixelSize size{source->image.width(), source->image.height()};
        // A new file starts with startFrame, never with the frame of the original it replaces.
        setSource(std::move(*source), startFrame(size));
    }
}

void PictureChooserDialog::showPreviews(bool announce) {
    const PixelSize size{source_.image.width(), source_.image.height()};
    const CropFrame& frame = frameView_->frame();
    // From the scaled display where it has fewer pixels than the original: the same look, at a
    // fraction of the work of each move.
    const bool scaledDown = display_.width() < source_.image.width();
    // With a 4000-wide original and a 560-wide display, the preview is cut from the 560 pixels
    // through scaledFrame rather than from the 4000.
    const QImage picture =
        scaledDown ? framedPart(display_, scaledFrame(frame, size, display_), editor::pictureSize())
                   : framedPart(source_.image, frame, editor::pictureSize());
    // The thumbnail preview is the top-left thumbnailSize part of the picture-window one, cut by
    // thumbnailPart.
    thumbnail_->setPixmap(QPixmap::fromImage(thumbnailPart(picture)));
    pictureWindow_->setPixmap(QPixmap::fromImage(picture));
    const std::string where = i18n::tr(
        "The frame: {1} x {2} pixels of {3} x {4}, from the left {5}, from the top {6}",
        {std::to_string(frame.width), std::to_string(frame.height), std::to_string(size.width),
         std::to_string(size.height), std::to_string(frame.x), std::to_string(frame.y)});
    frameSize_->setText(q(where));
    // Announced only for key changes: a mouse drag would otherwise make the screen reader speak at
    // each move.
    if (announce) {
        announcer_->announce(q(where));
    }
}

editor::ItemPicture PictureChooserDialog::picture() const {
    // Built from the full original, not the display, so the saved JPEGs have the original's pixels
    // whatever the previews were drawn from.
    return framedPicture(source_.image, source_.bytes, frameView_->frame());
}

std::optional<editor::ItemPicture> choosePicture(QWidget* parent,
                                                 const editor::ItemPicture& current) {
    std::string error;
    std::optional<SourcePicture> source = currentSource(current, error);
    if (!source) {
        // An item with no picture gives nullopt with an empty error and goes straight to the file
        // dialog, with no message.
        if (!error.empty()) {
            QMessageBox::warning(parent, q(i18n::tr("The picture cannot be used")), q(error));
        }
        source = askForPictureFile(parent);
        if (!source) {
            return std::nullopt;
        }
    }
    // A file chosen anew starts with the largest frame: the one kept belongs to the old original.
    const CropFrame frame =
        frameToStartWith(source->bytes == current.original ? current : editor::ItemPicture{},
                         {source->image.width(), source->image.height()});
    PictureChooserDialog dialog(std::move(*source), frame, parent);
    // exec runs the dialog modally; only OK makes a picture.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.picture();
}

}  // namespace picture_chooser
