#pragma once

#include <QWidget>

#include "forms/picture/miv_graphika.h"

namespace miv::qt {

class PictureStore;
class PictureView;

// The picture window on screen: a small fixed-size tool window with its display box. Its close
// box, or Escape, only hides it; the next click on the thumbnail shows it again.
class PictureWindowView : public QWidget {
    Q_OBJECT
  public:
    PictureWindowView(MIV_Graphika& model, PictureStore& pictures);
    PictureView* displayBox() const { return display_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    MIV_Graphika& model_;
    PictureView* display_;
};

}  // namespace miv::qt
