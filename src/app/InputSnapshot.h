// The project's input as it stands when a choice opens its dialog, to be put back when that
// dialog is cancelled: whatever its nested dialogs stored on the way goes with it.
#pragma once

#include <memory>

class COmvikApp;
struct ProjectInputMembers;

class ProjectInputSnapshot {
 public:
  explicit ProjectInputSnapshot(const COmvikApp& app);
  ~ProjectInputSnapshot();
  ProjectInputSnapshot(const ProjectInputSnapshot&) = delete;
  ProjectInputSnapshot& operator=(const ProjectInputSnapshot&) = delete;

  // Every input member back as it was; the result stores, which no input dialog writes, stay.
  void Restore(COmvikApp& app) const;

 private:
  std::unique_ptr<ProjectInputMembers> m_input;
};
