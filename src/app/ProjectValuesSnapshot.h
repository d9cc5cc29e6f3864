// Every stored value of the project at one moment (input, results, their flags), to be given
// back whole: a run the user stopped leaves the project as it was before the run began, so the
// results the user had stay. Holds some tens of megabytes (the trial stores) while it lives.
#pragma once

#include <memory>

#include "app/InputSnapshot.h"

class COmvikApp;
struct AppResultMembers;
struct AppRerunMembers;
struct AppStateMembers;

class ProjectValuesSnapshot {
 public:
  explicit ProjectValuesSnapshot(COmvikApp& app);
  ~ProjectValuesSnapshot();
  ProjectValuesSnapshot(const ProjectValuesSnapshot&) = delete;
  ProjectValuesSnapshot& operator=(const ProjectValuesSnapshot&) = delete;

  void Restore(COmvikApp& app) const;

 private:
  ProjectInputSnapshot m_input;
  std::unique_ptr<AppResultMembers> m_results;
  std::unique_ptr<AppRerunMembers> m_rerun;
  // The done, print and map-ready flags of the analyses stand among the program's state.
  std::unique_ptr<AppStateMembers> m_state;
};
