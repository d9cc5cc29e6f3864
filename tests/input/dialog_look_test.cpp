// The input dialogs whose caption and help topic come from the dialog family they belong to: the
// caption in both text modes, the hidden dialog-number label and the topic F1 opens.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "LoadDialogTestSupport.h"
#include "input/FacingElements_Simple.h"
#include "input/FacingElements_UpDown.h"
#include "input/ModifyCrackComplex.h"
#include "input/ModifyCrackSimple.h"
#include "input/ModifyDesignParamGeoSingle.h"
#include "input/ModifyDesignParamMetalMulti.h"
#include "input/ModifyReinfGeoMulti.h"
#include "input/ModifyReinfGeoSingle.h"
#include "input/ModifyReinfMetalMulti.h"
#include "input/ModifyReinfMetalSingle.h"
#include "input/ModifySoilSemiComplex.h"
#include "input/ModifySoilSimple.h"
#include "input/ModifyStripComplex.h"
#include "input/ModifyStripSimple.h"
#include "input/ModifySurchargeComplex.h"
#include "input/ModifyWaterQuick.h"
#include "input/ModifyWaterSimple.h"
#include "input/SeeSingleComplex.h"
#include "input/SeeSingleSimple.h"
#include "messages/Policing.h"

namespace {

// One table of cases drives a single loop that opens every dialog twice, first in normal and then
// in German text mode. A queued script copies what the open dialog shows into local variables,
// asks for help and closes it; the checks run after DoModal returns. The project and its document
// are set up once for the whole table, so the loop itself must set whatever differs between runs:
// the geometry mode, the text mode and the label flag.
class InputDialogLookTest : public load_test::OpenProject {};

struct Case {
  const char* what;
  // A factory rather than a finished dialog, so that each run gets a new object, built after the
  // project flags are set.
  std::function<std::unique_ptr<CDialog>()> make;
  int geometryMode;
  const char* caption;  // nullptr: the template's caption stays
  const char* topic;
  // Cases that leave out this last value close with IDCANCEL.
  int close = IDCANCEL;  // the layout views have only OK
};

// Each instance has the same signature whatever the dialog class, which lets one table hold them
// all. The class needs a default constructor.
template <class Dialog>
std::unique_ptr<CDialog> Make() {
  return std::make_unique<Dialog>();
}

TEST_F(InputDialogLookTest, CaptionLabelAndHelpTopicComeFromTheFamily) {
  const Case cases[] = {
      {"crack, general", Make<CModifyCrackComplex>, GEOMETRY_GENERAL, "Tension Crack -- General Geometry",
       "Modify_Crack_Complex.htm"},
      {"crack, simplified", Make<CModifyCrackSimple>, GEOMETRY_SIMPLIFIED, "Tension Crack -- Simplified Geometry",
       "Modify_Crack_Simple.htm"},
      {"surcharge", Make<CModifySurchargeComplex>, GEOMETRY_GENERAL, "Surcharge",
       "Modify_Surcharge_Complex_Geometry.htm"},
      {"water, general", Make<CModifyWaterQuick>, GEOMETRY_GENERAL, "Water Pressure -- General Geometry",
       "Modify_Water_Quick_Geometry.htm"},
      {"water, simplified: no topic of its own", Make<CModifyWaterSimple>, GEOMETRY_SIMPLIFIED,
       "Water Pressure -- Simplified Geometry", ""},
      {"strip loads, general", Make<CModifyStripComplex>, GEOMETRY_GENERAL, "Strip Loads -- General Geometry",
       "IDD_MODIFY_STRIP_COMPLEX.htm"},
      {"strip loads, simplified", Make<CModifyStripSimple>, GEOMETRY_SIMPLIFIED, "Strip Loads -- Simplified Geometry",
       "IDD_MODIFY_STRIP_SIMPLE.htm"},
      {"soils, simplified", Make<CModifySoilSimple>, GEOMETRY_SIMPLIFIED, "Soil Data", "Modify_Soil_Simple.htm"},
      {"soils, tiered: the template's caption", Make<CModifySoilSemiComplex>, GEOMETRY_TIERED, nullptr,
       "Modify_Soil_Simple.htm"},
      {"geosynthetic, one type", Make<CModifyReinfGeoSingle>, GEOMETRY_SIMPLIFIED,
       "Geosynthetic Reinforcement -- Single Type", "Modify_Reinf_Geo_Analysis_Single.htm"},
      {"geosynthetic, five types", Make<CModifyReinfGeoMulti>, GEOMETRY_SIMPLIFIED,
       "Geosynthetic Reinforcement -- Multi Type", "Modify_Reinf_Geo_Analysis_Multi.htm"},
      {"metal, one type", Make<CModifyReinfMetalSingle>, GEOMETRY_SIMPLIFIED, "Metal Reinforcement -- Single Type",
       "Modify_Reinf_Metal_Analysis_Single.htm"},
      {"metal, five types", Make<CModifyReinfMetalMulti>, GEOMETRY_SIMPLIFIED, "Metal Reinforcement -- Multiple Type",
       "Modify_Reinf_Metal_Analysis_Multi.htm"},
      {"facing, simplified", Make<CFacingElements_Simple>, GEOMETRY_SIMPLIFIED, "Facing Elements – Simple Geometry",
       "IDD_FACING_ELEMENTS_UP_DOWN.htm"},
      {"facing, top-down", Make<CFacingElements_UpDown>, GEOMETRY_GENERAL, "Facing Elements",
       "IDD_FACING_ELEMENTS_UP_DOWN.htm"},
      {"single layout, general", Make<CSeeSingleComplex>, GEOMETRY_GENERAL, "Single Reinforcement -- General Geometry",
       "See_Manual_Input.htm", IDOK},
      {"single layout, simplified", Make<CSeeSingleSimple>, GEOMETRY_SIMPLIFIED, "Single Input -- Simplified Geometry",
       "See_Manual_Input.htm", IDOK},
      {"interaction, caption by the geometry when it opens", Make<CModifyDesignParamGeoSingle>, GEOMETRY_TIERED,
       "Interaction Parameters -- Tiered Geometry", "Modify_Design_Param_Multi_Geo.htm"},
      {"interaction, metal five types", Make<CModifyDesignParamMetalMulti>, GEOMETRY_GENERAL,
       "Interaction Parameters -- Multiple Type", "Modify_Design_Param_Multi_Metal.htm"},
  };
  // Surcharge zones right of the toe, so the surcharge dialog has nothing to move as it opens.
  for (int z = 0; z < 3; ++z) {
    // Measured from the toe, the zones cover 0 to 5, 10 to 15 and 20 to 25, so they neither touch
    // nor overlap. Setting them once is enough, as the loop does not reset the project.
    theApp.m_surchargeStartX[z] = theApp.m_gridX[theApp.m_toeGridIndex] + 10.0 * z;
    theApp.m_surchargeEndX[z] = theApp.m_surchargeStartX[z] + 5.0;
  }
  for (const Case& c : cases) {
    for (int german : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.what << (german ? ", German text" : ""));
      // Clears the records of the run before, so that HelpShown below cannot return the topic of
      // an earlier dialog.
      headless::Reset();
      // Must be set before the dialog opens, since some captions follow the geometry in force at
      // that moment.
      theApp.m_geometryMode = c.geometryMode;
      theApp.m_isGermanText = german;
      // The label flag moves together with the text mode, so two runs cover both states of each:
      // normal text with the label, German text without it.
      theApp.m_hideDialogIdLabel = german;
      const std::unique_ptr<CDialog> dlg = c.make();
      CString caption;
      bool labelShown = false;
      // The locals are captured by reference and outlive DoModal, which runs this script. If it
      // never ran, the topic would be missing and the checks below would fail.
      headless::Expect("", [&](headless::Driver& d) {
        caption = d.Caption();
        labelShown = d.Visible(kDialogIdLabel);
        // Help has to come before the press, which closes the dialog.
        d.Help();
        d.Press(c.close);
      });
      dlg->DoModal();
      // German text mode appends a mark to the family's caption: "Surcharge" becomes
      // "Surcharge(G)". A dialog that keeps its template's caption must not gain the mark in
      // either mode, and its wording is not compared.
      if (c.caption)
        EXPECT_EQ(caption, CString(c.caption) + (german ? "(G)" : ""));
      else
        EXPECT_EQ(caption.Find("(G)"), -1) << caption.Utf8();
      EXPECT_EQ(labelShown, german == 0);
      // The expected topic is the same in both text modes.
      EXPECT_EQ(load_test::HelpShown(), CString(c.topic));
    }
  }
}

}  // namespace
