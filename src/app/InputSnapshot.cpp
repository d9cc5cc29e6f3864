#include "app/InputSnapshot.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "app/OmvikApp.h"

// The member groups an input dialog can write; the result and re-run stores are left out, as
// they are large and only runs write them.
struct ProjectInputMembers : AppStateMembers,
                             AppSimplifiedMembers,
                             AppReinforcementMembers,
                             AppDomainMembers,
                             AppGeneralMembers,
                             AppSettingsMembers {};

namespace {

template <class From, class To>
void CopyInput(const From& from, To& to) {
  static_cast<AppStateMembers&>(to) = static_cast<const AppStateMembers&>(from);
  static_cast<AppSimplifiedMembers&>(to) = static_cast<const AppSimplifiedMembers&>(from);
  static_cast<AppReinforcementMembers&>(to) = static_cast<const AppReinforcementMembers&>(from);
  static_cast<AppDomainMembers&>(to) = static_cast<const AppDomainMembers&>(from);
  static_cast<AppGeneralMembers&>(to) = static_cast<const AppGeneralMembers&>(from);
  static_cast<AppSettingsMembers&>(to) = static_cast<const AppSettingsMembers&>(from);
}

}  // namespace

ProjectInputSnapshot::ProjectInputSnapshot(const COmvikApp& app) : m_input(std::make_unique<ProjectInputMembers>()) {
  CopyInput(app, *m_input);
}

ProjectInputSnapshot::~ProjectInputSnapshot() = default;

void ProjectInputSnapshot::Restore(COmvikApp& app) const {
  // A notice the user asked not to see again stays unseen: that answer is not project input.
  CString notices[std::extent_v<decltype(AppStateMembers::m_infoBoxDisplay)>];
  std::copy(std::begin(app.m_infoBoxDisplay), std::end(app.m_infoBoxDisplay), notices);
  CopyInput(*m_input, app);
  std::copy(std::begin(notices), std::end(notices), app.m_infoBoxDisplay);
}
