// The pages of layers 2 to 25: one page each, on the template they share, told apart only by
// the layer they edit.
#pragma once

#include "input/SoilLayerPage.h"

// Gives each layer below the first its own page type, which adds nothing to CSoilLayerPage but two
// constructor arguments: the shared template and the zero-based index of the layer. The index is
// one less than the number in the class name, so CPageSoil2 passes 1 and CPageSoil14 passes 13.
// The compiler does not check this pairing, and a repeated index would put two pages on the same
// layer. With no state or overrides here, a change meant for all these pages belongs in the base
// class.
class CPageSoil2 : public CSoilLayerPage { public: CPageSoil2() : CSoilLayerPage(IDD_PAGE2, 1) {} };
class CPageSoil3 : public CSoilLayerPage { public: CPageSoil3() : CSoilLayerPage(IDD_PAGE2, 2) {} };
class CPageSoil4 : public CSoilLayerPage { public: CPageSoil4() : CSoilLayerPage(IDD_PAGE2, 3) {} };
class CPageSoil5 : public CSoilLayerPage { public: CPageSoil5() : CSoilLayerPage(IDD_PAGE2, 4) {} };
class CPageSoil6 : public CSoilLayerPage { public: CPageSoil6() : CSoilLayerPage(IDD_PAGE2, 5) {} };
class CPageSoil7 : public CSoilLayerPage { public: CPageSoil7() : CSoilLayerPage(IDD_PAGE2, 6) {} };
class CPageSoil8 : public CSoilLayerPage { public: CPageSoil8() : CSoilLayerPage(IDD_PAGE2, 7) {} };
class CPageSoil9 : public CSoilLayerPage { public: CPageSoil9() : CSoilLayerPage(IDD_PAGE2, 8) {} };
class CPageSoil10 : public CSoilLayerPage { public: CPageSoil10() : CSoilLayerPage(IDD_PAGE2, 9) {} };
class CPageSoil11 : public CSoilLayerPage { public: CPageSoil11() : CSoilLayerPage(IDD_PAGE2, 10) {} };
class CPageSoil12 : public CSoilLayerPage { public: CPageSoil12() : CSoilLayerPage(IDD_PAGE2, 11) {} };
class CPageSoil13 : public CSoilLayerPage { public: CPageSoil13() : CSoilLayerPage(IDD_PAGE2, 12) {} };
class CPageSoil14 : public CSoilLayerPage { public: CPageSoil14() : CSoilLayerPage(IDD_PAGE2, 13) {} };
class CPageSoil15 : public CSoilLayerPage { public: CPageSoil15() : CSoilLayerPage(IDD_PAGE2, 14) {} };
class CPageSoil16 : public CSoilLayerPage { public: CPageSoil16() : CSoilLayerPage(IDD_PAGE2, 15) {} };
class CPageSoil17 : public CSoilLayerPage { public: CPageSoil17() : CSoilLayerPage(IDD_PAGE2, 16) {} };
class CPageSoil18 : public CSoilLayerPage { public: CPageSoil18() : CSoilLayerPage(IDD_PAGE2, 17) {} };
class CPageSoil19 : public CSoilLayerPage { public: CPageSoil19() : CSoilLayerPage(IDD_PAGE2, 18) {} };
class CPageSoil20 : public CSoilLayerPage { public: CPageSoil20() : CSoilLayerPage(IDD_PAGE2, 19) {} };
class CPageSoil21 : public CSoilLayerPage { public: CPageSoil21() : CSoilLayerPage(IDD_PAGE2, 20) {} };
class CPageSoil22 : public CSoilLayerPage { public: CPageSoil22() : CSoilLayerPage(IDD_PAGE2, 21) {} };
class CPageSoil23 : public CSoilLayerPage { public: CPageSoil23() : CSoilLayerPage(IDD_PAGE2, 22) {} };
class CPageSoil24 : public CSoilLayerPage { public: CPageSoil24() : CSoilLayerPage(IDD_PAGE2, 23) {} };
// Index 24 is the last slot of the 25-layer arrays. A further page would need larger arrays, and
// also a change to the loops over 25 layers in CPageSoil1 and to the layer limit of the dialog
// that opens the sheet.
class CPageSoil25 : public CSoilLayerPage { public: CPageSoil25() : CSoilLayerPage(IDD_PAGE2, 24) {} };
