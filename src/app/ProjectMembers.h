// The member groups of the application object without its framework part, as one value: the
// application object is one, the file readers fill a fresh one (the fuzz target reads into one,
// with no program around it), and a stopped run gives one back whole, so a member added to any
// group goes wherever the others go.
#pragma once

#include "app/AppDomainMembers.h"
#include "app/AppGeneralMembers.h"
#include "app/AppReinforcementMembers.h"
#include "app/AppRerunMembers.h"
#include "app/AppResultMembers.h"
#include "app/AppSettingsMembers.h"
#include "app/AppSimplifiedMembers.h"
#include "app/AppStateMembers.h"

struct ProjectMembers : AppStateMembers,
                        AppSimplifiedMembers,
                        AppReinforcementMembers,
                        AppDomainMembers,
                        AppGeneralMembers,
                        AppResultMembers,
                        AppRerunMembers,
                        AppSettingsMembers {
  bool operator==(const ProjectMembers&) const = default;
};
