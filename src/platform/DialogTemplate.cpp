/*
 * Indexes dialog templates by id and by name. Only pointers are kept, so a registered template
 * must outlive the lookups; a later one with the same id or name takes over that key.
 */
#include "DialogTemplate.h"

#include <map>

namespace {
struct Registry {
  std::map<UINT, const DialogTemplate*> byId;
  std::map<std::wstring, const DialogTemplate*> byName;
};
Registry& Reg() {
  // Built on first use, so registrars in other files can run at static initialisation in whatever
  // order.
  static Registry r;
  return r;
}
}  // namespace

const ControlTemplate* DialogTemplate::Find(int ctlId) const {
  for (const auto& c : controls)
    if (c.id == ctlId) return &c;
  return nullptr;
}

const DialogTemplate* FindDialogTemplate(UINT id) {
  auto it = Reg().byId.find(id);
  return it == Reg().byId.end() ? nullptr : it->second;
}

const DialogTemplate* FindDialogTemplate(const CString& name) {
  auto it = Reg().byName.find(name.wstr());
  return it == Reg().byName.end() ? nullptr : it->second;
}

std::vector<const DialogTemplate*> AllDialogTemplates() {
  std::vector<const DialogTemplate*> all;
  for (const auto& [id, t] : Reg().byId) all.push_back(t);
  return all;
}

DialogTemplateRegistrar::DialogTemplateRegistrar(const DialogTemplate& t) {
  Reg().byId[t.id] = &t;
  Reg().byName[t.name.wstr()] = &t;
}
