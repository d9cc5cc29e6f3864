// The key pictures of the translational, strength and three-part results pages: their canvas
// sizes and the words the page writes over them (see PictureWords.h). Each word stands where the
// drawing leaves it room at the results tables' size, clear of the drawing's lines.
#pragma once

#include "AfxTypes.h"
#include "res/PictureWords.h"

namespace key_pictures {

constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);

// Two-part wedge along a layer: Xa left of the face, the search limits and Xb below the layer,
// Xc right of where the wedge meets the ground.
constexpr int kTwoPartWidth = 264, kTwoPartHeight = 136;
inline constexpr PictureWord kTwoPartWords[] = {
    {22, 117, "Toe", kInk, false}, {62, 63, "Xa", kInk, true},  {118, 88, "X1", kInk, true},
    {144, 88, "Xb", kInk, true},   {173, 88, "X2", kInk, true}, {209, 32, "Xc", kInk, true},
};

// Three-part wedge with its search lines or meshes.
constexpr int kThreePartWidth = 302, kThreePartHeight = 182;
inline constexpr PictureWord kThreePartWords[] = {
    {104, 104, "Toe", kInk, false},       {6, 80, "(X2,Y2)", kInk, false},   {50, 155, "(X,Y)-left", kInk, false},
    {200, 147, "(X,Y)-right", kInk, false}, {236, 18, "(X1,Y1)", kInk, false}, {68, 104, "ζ(R)", kBlue, true},
    {222, 50, "ζ(L)", kBlue, true},
};

// Available strength along a layer from A to B.
constexpr int kStrengthWidth = 349, kStrengthHeight = 164;
inline constexpr PictureWord kStrengthWords[] = {
    {10, 4, "T", kInk, true},         {26, 116, "A", kInk, false},  {316, 116, "B", kInk, false},
    {2, 78, "Tfe", kInk, false},      {150, 22, "Tavailable", kInk, false}, {316, 80, "Tr-o", kInk, false},
    {62, 146, "L1", kInk, false},     {162, 146, "L3", kInk, false}, {267, 146, "L2", kInk, false},
};

}  // namespace key_pictures
