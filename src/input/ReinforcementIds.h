// Control ids that the reinforcement dialogs share: the layout fields of the single-type dialogs,
// the buttons of the single- and multi-type dialogs, and the layout views.
#pragma once

namespace reinforcement_ids {

// The layout fields: number or spacing of layers, the first elevation, lengths, the layers below
// the toe, and Tr-o at the rear end.
constexpr int IDC_RADIO_NUMBER = 1135, IDC_RADIO_SPACING = 1136, IDC_NUMBER = 1165, IDC_SPACING = 1138;
constexpr int IDC_FIRST = 1139, IDC_ABOVE_TOE = 1066, IDC_ABOVE_TOE_LABEL = 1121;
constexpr int IDC_RADIO_UNIFORM = 1159, IDC_RADIO_PER_LAYER = 1160, IDC_LENGTH = 1158, IDC_MODIFY_LENGTHS = 1029;
constexpr int IDC_RADIO_BELOW_NO = 1329, IDC_RADIO_BELOW_YES = 1330, IDC_BELOW_TOE = 1326;
constexpr int IDC_PULLOUT = 1112;

constexpr int IDC_QUANTITIES = 1119, IDC_INTERACTION = 1096;
constexpr int IDC_COLOURS = 1026, IDC_SOIL_DATA = 1231;
constexpr int IDC_PICTURE_GEO = 1152, IDC_PICTURE_METAL = 1153;
// Metallic reinforcement.
constexpr int IDC_CALCULATOR = 1163, IDC_DEPTH_LABEL = 1204;

}  // namespace reinforcement_ids
