// The limits and units of the test's layout, in one place: the core, the Qt layer and the test
// reader all read them from here. No dependencies, so any target may include it.
#pragma once

namespace miv::layout {

// Item numbers with an explanation line list and a picture flag: 1 to kItemSlots. Lists indexed
// by item number (Otgowor, Graphika, Spis_graf) hold one more entry, for number 0.
inline constexpr int kItemSlots = 30;
inline constexpr int kItemSlotLists = kItemSlots + 1;
// Every left item looks up its picture flag, so the left list holds at most kItemSlots entries.
inline constexpr int kMaxLeftItems = kItemSlots;
// Otgowor(0) holds a caption and then this many explanation flags.
inline constexpr int kExplanationFlagCount = 41;

// Counts, positions and sizes are 16-bit signed numbers.
inline constexpr int kMaxInt16 = 32767;
// Geometry is given in twips; the screen shows 15 twips a pixel.
inline constexpr int kTwipsPerPixel = 15;

// The main window's thumbnail Grafika(0) (and the blank box Grafika(1) beside it) and the picture
// window's boxes Graphika(k), in twips. A picture shows unscaled from their top-left corner, cut
// off at their edges.
inline constexpr int kThumbnailWidth = 1575;
inline constexpr int kThumbnailHeight = 1335;
inline constexpr int kPictureBoxWidth = 1695;
inline constexpr int kPictureBoxHeight = 1815;

// The picture window's designed outer size is its display box plus the frame of the window it was
// designed on: this much wider and higher, in twips.
inline constexpr int kPictureFrameWidth = 100;
inline constexpr int kPictureFrameHeight = 250;
// The largest picture, in pixels, whose picture window still has a 16-bit outer size in twips.
inline constexpr int kMaxPictureWidth = (kMaxInt16 - kPictureFrameWidth) / kTwipsPerPixel;
inline constexpr int kMaxPictureHeight = (kMaxInt16 - kPictureFrameHeight) / kTwipsPerPixel;

// The main window's layout a test may set (its [layout] table): the outer width and the two item
// lists' left edges and widths; every other control keeps its designed place. The window is at
// least as wide as the rightmost of those controls reaches (the text box, the verdict box and
// "Обясни" end at 10935 twips), so that none is cut off.
inline constexpr int kMinWindowWidth = 10935;
inline constexpr int kMaxWindowWidth = kMaxInt16;
// An item list narrower than this (80 pixels) shows hardly a letter beside its scroll bar.
inline constexpr int kMinListWidth = 1200;

// Grading becomes possible when the chosen pairs number at least three times the entries left on
// the right; three times the right list's count must stay a 16-bit signed number.
inline constexpr int kGradingFactor = 3;
inline constexpr int kMaxRightItems = kMaxInt16 / kGradingFactor;

}  // namespace miv::layout
