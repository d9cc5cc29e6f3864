// The layout table's picture of a layer wrapped around the face. Its drawing holds no words: the
// page writes them over it in the report's own type at a fixed size, which a picture as low as the
// room above the table would not give its words if they were scaled with it. Canvas units are
// twips at the size the page prints the picture; y grows downwards from the picture's top.
#pragma once

#include "AfxTypes.h"
#include "res/PictureWords.h"

namespace wrapped_face {

constexpr int kWidth = 2950, kHeight = 490;
// Character height of the words, twips: 7.5 points, readable on a printed page.
constexpr int kWordHeight = 150;

constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr COLORREF kRed = RGB(210, 0, 0);
constexpr COLORREF kInk = RGB(0, 0, 0);

using Word = PictureWord;

// The layer end: its face up Lsv at x = 350 from y = 440 to 240, back into the fill Lre to x = 760.
constexpr int kFaceX = 350, kLayerY = 440, kReturnY = 240, kReturnEndX = 760, kLayerEndX = 1900;
// A face of wrapped lifts on the right and the length of the slope along it.
constexpr int kSlopeLeft = 2000;

inline constexpr Word kWords[] = {
    {30, 257, "Lsv", kBlue, true},
    {455, 10, "Lre", kBlue, true},
    {850, 10, "Embedded length", kInk, false},
    {kSlopeLeft, 170, "length of", kRed, true},
    {kSlopeLeft, 324, "slope", kRed, true},
};

}  // namespace wrapped_face
