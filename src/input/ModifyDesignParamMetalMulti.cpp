/*
 * Supplies the metallic rows, the depth label and the defaults to the interaction parameter
 * dialog. Five fields per type are tied to project arrays, and OnDefault fills them in that same
 * order, working out the two pullout factors from the bars stored in the project.
 */
#include "input/ModifyDesignParamMetalMulti.h"

#include <cmath>

#include "app/InputRanges.h"
#include "input/ReinforcementIds.h"
#include "shell/QuestionFstar.h"
#include "input/InputDialogCommon.h"

using namespace reinforcement_ids;

namespace {
constexpr int IDC_QUESTION = 1195;
}  // namespace

// Cuts to three decimals without rounding up: factor 20, thickness 10 and spacing 150 give
// 1333.33, so 1.333. The negated test also turns away a spacing that is not a number.
bool MetalPulloutDefault(double factor, double thickness, double spacing, double& value) {
  if (!(spacing > 0.0)) return false;
  value = std::trunc(1000.0 * factor * thickness / spacing) / 1000.0;
  return true;
}

CMetalInteractionParamDialog::CMetalInteractionParamDialog(UINT templateId, int typeCount, CWnd* parent)
    : CInteractionParamDialog(templateId, typeCount,
                              {{1106, input_range::kSlidingFriction, theApp.m_metalSlidingFrictionCoef},
                               {1142, input_range::kSlidingAdhesion, theApp.m_metalSlidingAdhesionCoef},
                               {1184, input_range::kMetalPulloutFactor, theApp.m_metalPulloutFactorTop},
                               {1189, input_range::kMetalPulloutFactor, theApp.m_metalPulloutFactorDeep},
                               {1111, input_range::kScaleEffectFactor, theApp.m_metalScaleEffectFactor}},
                              "Modify_Design_Param_Multi_Metal.htm", parent) {
  OnCommandId(IDC_QUESTION, [] {
    CQuestionFstar note;
    note.DoModal();
  });
}

BOOL CMetalInteractionParamDialog::OnInitDialog() {
  // The label text is set before the base initialisation, so that it is ready when the fields are
  // first filled; 6 m is 19.7 ft.
  m_question.AutoLoad(IDC_QUESTION, this);
  m_depthLabel = theApp.m_unitSystem == UNITS_ENGLISH ? "19.7 ft and below" : "6 m and below";
  return CInteractionParamDialog::OnInitDialog();
}

void CMetalInteractionParamDialog::ExchangeExtra(CDataExchange* dx) { DDX_Text(dx, IDC_DEPTH_LABEL, m_depthLabel); }

void CMetalInteractionParamDialog::OnDefault() {
  for (int k = 0; k < m_typeCount; ++k) {
    m_value[0][k] = 1.0;
    m_value[1][k] = 0.0;
    // A spacing of 0 gives no factor: the fields keep what they show.
    MetalPulloutDefault(20.0, theApp.m_metalBarThickness[k], theApp.m_metalBarSpacing[k], m_value[2][k]);
    MetalPulloutDefault(10.0, theApp.m_metalBarThickness[k], theApp.m_metalBarSpacing[k], m_value[3][k]);
    m_value[4][k] = 1.0;
  }
  m_fsPo = 1.5;
  m_ror = 0.0;
}
