// Control ids that input dialogs of different kinds share: the slope angle of the geometry
// dialogs, the strip-load switch of the geometry and surcharge dialogs, and the button that shows
// the points of a drawn line.
#pragma once

namespace input_ids {

constexpr int kAlpha = 1050;
constexpr int kStripButton = 1253, kStripSwitch = 1254;
constexpr int kShowPoints = 1107;

}  // namespace input_ids
