// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's picture chooser: the teacher picks a JPEG, PNG or WebP file (a phone photo as it
// is) and the part of it that becomes the item's picture, and sees what the thumbnail and the
// picture window will show. No image editor is needed, and the file is never changed.
#pragma once

#include <QDialog>
#include <optional>

#include "crop_frame_geometry.h"
#include "picture_source.h"
#include "test_state.h"

class QHBoxLayout;
class QLabel;

namespace miv::qt {
class Announcer;
}

namespace picture_chooser {

class FrameView;

// The item's new picture, or nullopt when the teacher cancels. A picture chosen here before starts
// from its original and frame; one read from a test from its own pixels; none from a file dialog.
std::optional<editor::ItemPicture> choosePicture(QWidget* parent,
                                                 const editor::ItemPicture& current);

// The dialog over one original: the frame and the two previews, "Another file…", OK and Cancel.
class PictureChooserDialog : public QDialog {
    Q_OBJECT
  public:
    PictureChooserDialog(SourcePicture source, const CropFrame& frame, QWidget* parent = nullptr);

    FrameView& frameView() { return *frameView_; }
    // The picture the dialog makes of its original and frame now.
    editor::ItemPicture picture() const;

  private:
    void setSource(SourcePicture source, const CropFrame& frame);
    void chooseAnotherFile();
    void showPreviews(bool announce);

    SourcePicture source_;
    QImage display_;              // the original scaled once, to fit the view
    QHBoxLayout* row_ = nullptr;  // the view, then the previews
    FrameView* frameView_ = nullptr;
    QLabel* thumbnail_ = nullptr;
    QLabel* pictureWindow_ = nullptr;
    QLabel* frameSize_ = nullptr;
    miv::qt::Announcer* announcer_ = nullptr;
};

// A file the teacher picks in the file dialog, read; nullopt when they cancel. A file that is no
// picture is said in a message box and the dialog offered again.
std::optional<SourcePicture> askForPictureFile(QWidget* parent);

}  // namespace picture_chooser
