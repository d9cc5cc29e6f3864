#include "input/ModifyDesignParamMetalSingle.h"

#include "input/ReinforcementIds.h"
#include "shell/QuestionFstar.h"
#include "input/InputDialogCommon.h"
#include "input/ModifyDesignParamMetalMulti.h"

using namespace reinforcement_ids;

namespace {
constexpr int IDC_QUESTION = 1195;
}  // namespace

CModifyDesignParamMetalSingle::CModifyDesignParamMetalSingle(CWnd* parent)
    : CInteractionParamDialog(IDD, 1,
                              {{1106, 0.1, 1.0, theApp.m_metalSlidingFrictionCoef},
                               {1142, 0.0, 1.0, theApp.m_metalSlidingAdhesionCoef},
                               {1184, 0.01, 2.0, theApp.m_metalPulloutFactorTop},
                               {1189, 0.01, 2.0, theApp.m_metalPulloutFactorDeep},
                               {1111, 0.1, 1.0, theApp.m_metalScaleEffectFactor}},
                              "Modify_Design_Param_Multi_Metal.htm", parent) {
  OnCommandId(IDC_QUESTION, [] {
    CQuestionFstar note;
    note.DoModal();
  });
}

BOOL CModifyDesignParamMetalSingle::OnInitDialog() {
  m_question.AutoLoad(IDC_QUESTION, this);
  m_depthLabel = theApp.m_unitSystem == UNITS_ENGLISH ? "19.7 ft and below" : "6 m and below";
  return CInteractionParamDialog::OnInitDialog();
}

CString CModifyDesignParamMetalSingle::Caption() const {
  return InteractionCaptionByGeometry("Interaction Parameters -- Analysis -- Simplified Geometry",
                                      "Interaction Parameters -- Analysis -- General Geometry",
                                      "Interaction Parameters -- Analysis -- Tiered Geometry");
}

void CModifyDesignParamMetalSingle::ExchangeExtra(CDataExchange* dx) { DDX_Text(dx, IDC_DEPTH_LABEL, m_depthLabel); }

void CModifyDesignParamMetalSingle::OnDefault() {
  m_value[0][0] = 1.0;
  m_value[1][0] = 0.0;
  MetalPulloutDefault(20.0, theApp.m_metalBarThickness[0], theApp.m_metalBarSpacing[0], m_value[2][0]);
  MetalPulloutDefault(10.0, theApp.m_metalBarThickness[0], theApp.m_metalBarSpacing[0], m_value[3][0]);
  m_value[4][0] = 1.0;
  m_fsPo = 1.5;
  m_ror = 0.0;
}
