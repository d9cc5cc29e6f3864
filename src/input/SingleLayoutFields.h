// The layout fields that the single-type reinforcement dialogs share (the rotational ones and the
// Top-Down one): how many layers (n equally spaced, or a fixed spacing Sv and the total number),
// the elevation D of the first, uniform or per-layer lengths, Tr-o at the rear end and the layers
// below the toe; their exchange with the fields, which of them are shown, TRUNCATE, and the
// lengths of the layers one by one. A dialog keeps them in members of the names used here.
#pragma once

#include <functional>

#include "app/InputRanges.h"
#include "Wnd.h"
#include "app/AppConstants.h"
#include "input/ModifySimpleLengthInput.h"
#include "app/ReinforcementLayout.h"
#include "input/ReinforcementIds.h"

namespace single_layout {

using namespace reinforcement_ids;

// The fields with their ranges; a value outside its range is refused with the framework's prompt.
template <class Dialog>
void Exchange(CDataExchange* dx, Dialog& d) {
  DDX_Text(dx, IDC_PULLOUT, d.m_rearPullout);
  DDX_Radio(dx, IDC_RADIO_NUMBER, d.m_spacingMode);
  DDX_Text(dx, IDC_NUMBER, d.m_numEqual);
  DDV_MinMaxInt(dx, d.m_numEqual, static_cast<int>(input_range::kEquallySpacedLayers.lo),
                static_cast<int>(input_range::kEquallySpacedLayers.hi));
  DDX_Text(dx, IDC_SPACING, d.m_spacing);
  DDV_MinMaxDouble(dx, d.m_spacing, input_range::kLayerSpacingShown.lo, input_range::kLayerSpacingShown.hi);
  DDX_Text(dx, IDC_ABOVE_TOE, d.m_numAboveToe);
  DDX_Text(dx, IDC_FIRST, d.m_firstElevation);
  DDV_MinMaxDouble(dx, d.m_firstElevation, input_range::kFirstElevationShown.lo, input_range::kFirstElevationShown.hi);
  DDX_Radio(dx, IDC_RADIO_UNIFORM, d.m_lengthMode);
  DDX_Text(dx, IDC_LENGTH, d.m_uniformLength);
  DDV_MinMaxDouble(dx, d.m_uniformLength, input_range::kUniformLengthShown.lo, input_range::kUniformLengthShown.hi);
  DDX_Radio(dx, IDC_RADIO_BELOW_NO, d.m_belowToe);
}

// The radios of "How many" and "How long" and the "Modify" button of per-layer lengths.
inline void ConnectChoices(CDialog& dlg, const std::function<void(int)>& onSpacingMode,
                           const CWnd::Handler& onUniformLength, const CWnd::Handler& onLengths) {
  dlg.OnCommandId(IDC_RADIO_NUMBER, [onSpacingMode] { onSpacingMode(SPACING_EQUAL_COUNT); });
  dlg.OnCommandId(IDC_RADIO_SPACING, [onSpacingMode] { onSpacingMode(SPACING_FIXED); });
  dlg.OnCommandId(IDC_RADIO_UNIFORM, onUniformLength);
  dlg.OnCommandId(IDC_RADIO_PER_LAYER, onLengths);
  dlg.OnCommandId(IDC_MODIFY_LENGTHS, onLengths);
}

// Only the field of the "How many" choice shows: n or Sv.
inline void ShowSpacingField(CDialog& dlg, int spacingMode) {
  const bool fixed = spacingMode == SPACING_FIXED;
  if (CWnd* w = dlg.GetDlgItem(IDC_NUMBER)) w->ShowWindow(fixed ? SW_HIDE : SW_SHOW);
  if (CWnd* w = dlg.GetDlgItem(IDC_SPACING)) w->ShowWindow(fixed ? SW_SHOW : SW_HIDE);
}

// Uniform lengths show and enable their field; per-layer lengths hide it and enable "Modify".
inline void ShowLengthFields(CDialog& dlg, int lengthMode) {
  const bool perLayer = lengthMode == LENGTH_PER_LAYER;
  if (CWnd* w = dlg.GetDlgItem(IDC_LENGTH)) {
    w->ShowWindow(perLayer ? SW_HIDE : SW_SHOW);
    if (!perLayer) w->EnableWindow(TRUE);
  }
  if (CWnd* w = dlg.GetDlgItem(IDC_MODIFY_LENGTHS)) w->EnableWindow(perLayer ? TRUE : FALSE);
}

// A choice of "How many" or "How long" taken from the fields and shown.
template <class Dialog>
void ChooseSpacing(Dialog& d, int mode) {
  d.UpdateData(TRUE);
  d.m_spacingMode = mode;
  ShowSpacingField(d, mode);
  d.UpdateData(FALSE);
}

template <class Dialog>
void ChooseUniformLength(Dialog& d) {
  d.UpdateData(TRUE);
  d.m_lengthMode = LENGTH_UNIFORM;
  ShowLengthFields(d, LENGTH_UNIFORM);
  d.UpdateData(FALSE);
}

// Per-layer lengths: the lengths dialog for the layers of `rule`, elevations in metres.
template <class Dialog, class Rule>
void EditLayerLengths(Dialog& d, Rule layerRule) {
  d.UpdateData(TRUE);
  d.m_lengthMode = LENGTH_PER_LAYER;
  ShowLengthFields(d, LENGTH_PER_LAYER);
  const SingleLayerRule rule = layerRule();
  CModifySimpleLengthInput lengths;
  lengths.m_numLayers = CutInto(rule.count, 1, MAX_REINF_LAYERS);
  for (int i = 0; i < lengths.m_numLayers; ++i)
    lengths.m_elevation[i] = (d.m_firstElevation + i * rule.spacing) / d.LengthFactor();
  lengths.DoModal();
  d.UpdateData(FALSE);
}

// TRUNCATE: Sv, D and the uniform length to three decimals in the units shown.
template <class Dialog>
void Truncate(Dialog& d) {
  d.UpdateData(TRUE);
  d.m_spacing = TruncateToThousandths(d.m_spacing);
  d.m_firstElevation = TruncateToThousandths(d.m_firstElevation);
  d.m_uniformLength = TruncateToThousandths(d.m_uniformLength);
  d.UpdateData(FALSE);
}

}  // namespace single_layout
