// Every stored value of the project at one moment (input, results, their flags, the run and
// re-run state), to be given back whole: a run the user stopped leaves the program as it was
// before the run began, so the results the user had stay. It copies every member group of the
// application object at once, so no member can be left out. Holds some tens of megabytes (the
// trial stores) while it lives; the copy takes milliseconds.
#pragma once

#include <memory>

class COmvikApp;
struct ProjectMembers;

class ProjectValuesSnapshot {
 public:
  explicit ProjectValuesSnapshot(const COmvikApp& app);
  ~ProjectValuesSnapshot();
  ProjectValuesSnapshot(const ProjectValuesSnapshot&) = delete;
  ProjectValuesSnapshot& operator=(const ProjectValuesSnapshot&) = delete;

  void Restore(COmvikApp& app) const;

 private:
  std::unique_ptr<const ProjectMembers> m_members;
};
