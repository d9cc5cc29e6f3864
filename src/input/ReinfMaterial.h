// Where the project keeps the five types of one reinforcement material (geosynthetic or
// metallic), and what the type dialogs and the database pick do differently for it. One
// description of each material serves the single- and the multiple-type dialogs alike.
#pragma once

#include "CString.h"
#include "app/AppReinforcementMembers.h"
#include "messages/Policing.h"
#include "ui/DisplayFactors.h"

struct ReinfMaterial {
  // The type arrays, values in the order of the type grid's columns 2 to 7.
  CString (AppReinforcementMembers::*name)[5];
  double (AppReinforcementMembers::*value[6])[5];
  // Display units per project unit of each value; null for a plain ratio.
  double DisplayFactors::*unit[6];
  // The first failed rule of a type (1 to 6), 0 when it is valid: the single-type dialog of
  // metal mats lets an area of 0 pass, the multiple-type one does not.
  int (*singleTypeRule)(const double v[6]);
  int (*multiTypeRule)(const double v[6]);
  void (CPolicing::*typeError)(int rule, const CString& name);
  // Available tensile resistance per metre of a type, project units.
  double (*strength)(double, double, double, double, double, double);
  // DEFAULT's first type, project units.
  const char* defaultName;
  double defaultValue[6];
  // Formats of the single-type grid row.
  const char* singleFormat[6];
  // The name an unused slot keeps after the multiple-type dialog's OK.
  const char* unusedNameAfterOk;
  // The single-type dialog places the front ends of a simplified geometry on the face.
  bool frontOnSimplifiedFace;
  void (CPolicing::*noDatabase)();
  // Opens the database in pick mode for the target ("Geosynthetic1", ...).
  void (*openDatabase)(const CString& target);
  const char* databaseTarget;  // the type number follows it
};

extern const ReinfMaterial kGeosyntheticMaterial;
extern const ReinfMaterial kMetallicMaterial;

void LoadReinfType(const ReinfMaterial& m, int k, CString& name, double value[6]);
void StoreReinfType(const ReinfMaterial& m, int k, const CString& name, const double value[6]);
// Empties slot k: the name given, every value 1.
void ClearReinfType(const ReinfMaterial& m, int k, const CString& name);
double ReinfValueFactor(const ReinfMaterial& m, const DisplayFactors& units, int i);
double ReinfTypeStrength(const ReinfMaterial& m, const double value[6]);
// The message of the first failed rule of a type.
void ShowReinfTypeError(const ReinfMaterial& m, int rule, const CString& name);
// Lets the user pick type k (0-based) from the material's database. When the database file
// cannot be read, its message comes first and the file is then located or created; false when
// there is still none to pick from.
bool PickReinfTypeFromDatabase(const ReinfMaterial& m, int k);

// The first failed rule of a geosynthetic type (T-ult, the four reduction factors, Rc), 1 to 6;
// 0 when the type is valid.
int GeoTypeRule(const double v[6]);
