// The common part of the four interaction-parameter dialogs (geosynthetic and metallic, one type
// or five): per type a few coefficients in fields numbered by type, and for the project ROR and
// Fs-po. The fields are exchanged column by column (every type of one coefficient, then the next),
// then Fs-po and ROR; Enter moves through a type's coefficients and on to the next present type.
#pragma once

#include <vector>

#include "Wnd.h"
#include "app/InputRanges.h"
#include "ui/OmvikDialog.h"
#include "res/ControlIds.h"

class CInteractionParamDialog : public COmvikDialog {
 public:
  // 1 when type k + 1 exists in the opener's type table; only types #2 to #5 are consulted.
  int m_typePresent[5];

 protected:
  static constexpr int IDC_ROR = 1142;
  static constexpr int IDC_FSPO = 1215;
  static constexpr int IDC_FSPO_LABEL = 1016;
  static constexpr int IDC_DIRECT_SLIDE = 1316;

  // One coefficient: the field of type k is idBase + k; its range and where it is stored.
  struct Coefficient {
    int idBase;
    InputRange range;
    double* stored;  // application array of 5
  };

  CInteractionParamDialog(UINT templateId, int typeCount, std::vector<Coefficient> coefficients,
                          const char* helpTopic, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

  // The English caption, chosen when the dialog opens.
  virtual const char* CaptionText() const = 0;
  // DEFAULT: the working values of every type, Fs-po and ROR.
  virtual void OnDefault() = 0;
  // Extra exchange after ROR (the metallic depth label).
  virtual void ExchangeExtra(CDataExchange* dx) {}

  // The field that follows `id` in the Enter order, 0 when `id` is not in it.
  int NextInEnterOrder(int id) const;
  int FieldId(size_t coefficient, int type) const { return m_coefficients[coefficient].idBase + type + 1; }

  int m_typeCount;
  std::vector<Coefficient> m_coefficients;
  double m_value[6][5];  // working copies [coefficient][type]
  double m_fsPo;
  double m_ror;
  CBitmapButton m_directSlide;
};

// Caption of the interaction dialogs by geometry mode.
const char* InteractionCaptionByGeometry(const char* simplified, const char* general, const char* tiered);
