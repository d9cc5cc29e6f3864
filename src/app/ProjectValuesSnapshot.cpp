#include "app/ProjectValuesSnapshot.h"

#include "app/OmvikApp.h"

ProjectValuesSnapshot::ProjectValuesSnapshot(COmvikApp& app)
    : m_input(app),
      m_results(std::make_unique<AppResultMembers>(static_cast<const AppResultMembers&>(app))),
      m_rerun(std::make_unique<AppRerunMembers>(static_cast<const AppRerunMembers&>(app))),
      m_state(std::make_unique<AppStateMembers>(static_cast<const AppStateMembers&>(app))) {}

ProjectValuesSnapshot::~ProjectValuesSnapshot() = default;

void ProjectValuesSnapshot::Restore(COmvikApp& app) const {
  m_input.Restore(app);
  static_cast<AppResultMembers&>(app) = *m_results;
  static_cast<AppRerunMembers&>(app) = *m_rerun;
  static_cast<AppStateMembers&>(app) = *m_state;
}
