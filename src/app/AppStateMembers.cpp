/*
 * Puts the project state back to that of a blank open project with no analysis done. The strings
 * are emptied explicitly because a repeated call finds the texts of the previous project in them.
 * The assignments do not depend on one another, so their order is free.
 */
#include "app/AppStateMembers.h"

#include "app/AppConstants.h"
#include "app/ArrayFill.h"

void AppStateMembers::SetDefaults() {
  FillArray(m_infoBoxDisplay, "SHOW");
  m_geometryChangedForSliding = 0;
  m_mainMenuShown = 0;
  m_menuStateSpare = -1;
  // Minus one, not zero, marks both confirmations as missing, so that zero is not taken for "never
  // confirmed".
  m_confirmedGeometryMode = -1;
  m_confirmedMaterial = -1;
  m_reservedText.Empty();
  m_slidingAnalysisDone = 0;
  m_rotationalAnalysisDone = 0;
  m_threePartAnalysisDone = 0;
  m_threePartRerunDone = 0;
  // The defaults describe a project that is already open, so this flag starts at 1 while the
  // analysis flags start at 0.
  m_isProjectOpen = 1;
  m_lastDatabaseFile = "Not available, yet";
  m_databaseFilePath.Empty();
  m_projectFilePath.Empty();
  m_canPrint = 0;
  // Sections 0, 1 and 2 start selected; 3 to 29 start off.
  for (int i = 0; i < 30; ++i) m_printSection[i] = i <= 2 ? 1 : 0;
  m_printTopDownTable = 1;
  m_printBlackWhite = 0;
  m_printLogo = 1;
  m_rotationalSafetyMapReady = 0;
  m_slidingSafetyMapReady = 0;
  m_threePartSafetyMapReady = 0;
  m_geometryMode = GEOMETRY_NONE;
  m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  m_inputModified = 0;
  m_topDownMode = ANALYSIS_GLOBAL_STABILITY;
  m_designCode = DESIGN_CODE_FHWA;
  m_modeSpare = 0;
  m_isGermanText = 0;
  m_suppressReportBranding = 0;
  m_translationalMode = TRANS_MODE_DEFINING;
  m_slidingRunState = 0;
  m_threePartRunState = 0;
  m_feasibleWedgeFound = 1;
  m_unitSystem = UNITS_SI;
  m_companyName.Empty();
  m_companyStreet.Empty();
  m_companyStreet2.Empty();
  m_companyCity.Empty();
  m_companyState.Empty();
  m_companyZip.Empty();
  m_companyCountry.Empty();
  m_projectDescription.Empty();
  m_projectNumber.Empty();
  m_projectNumberSuffix.Empty();
  m_designerName.Empty();
  m_projectTitle.Empty();
  m_clientName.Empty();
  m_companyEmail.Empty();
  m_companyFax.Empty();
  m_companyPhone.Empty();
  m_stationNumber.Empty();
  m_projectDateTime.Empty();
  m_logoBitmapPath.Empty();
}
