#pragma once

class QAbstractItemView;

namespace miv::qt {

// Makes the program's own widgets known to assistive tools, as they meet them over AT-SPI:
// - a plain widget that is a window (the main, colour and picture windows) is a window, not an
//   anonymous filler;
// - a picture box is an image; one that a click opens (see PictureView::setClickDescription) is
//   also a button with a press action that clicks it;
// - the read-only text box is one read-only, multi-line text, read through the text interface
//   by character, word, sentence, wrapped line or paragraph, with its undrawn caret;
// - the announcer is a notification named by its message, described by its detail.
// Call it once, after the application is made and before the first window is built.
void installAccessibleInterfaces();

// A list that takes the focus tells assistive tools of its current row as focused too, so that a
// screen reader reads the row it lands on (the toolkit reports the list alone).
void reportCurrentRowOnFocus(QAbstractItemView* list);

}  // namespace miv::qt
