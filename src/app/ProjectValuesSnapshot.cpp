/*
 * Holds a project's values in a heap copy of the application's ProjectMembers base, which Restore
 * assigns back.
 */
#include "app/ProjectValuesSnapshot.h"

#include "app/OmvikApp.h"

ProjectValuesSnapshot::ProjectValuesSnapshot(const COmvikApp& app)
    : m_members(std::make_unique<const ProjectMembers>(static_cast<const ProjectMembers&>(app))) {}

// Defined here, where ProjectMembers is complete, because unique_ptr must delete it.
ProjectValuesSnapshot::~ProjectValuesSnapshot() = default;

void ProjectValuesSnapshot::Restore(COmvikApp& app) const { static_cast<ProjectMembers&>(app) = *m_members; }
