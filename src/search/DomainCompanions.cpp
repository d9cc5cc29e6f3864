/*
 * Every caller shares one instance, built on the first call.
 */
#include "search/DomainCompanions.h"

SearchDomainCompanions& SearchDomainCompanions::Get() {
  static SearchDomainCompanions companions;
  return companions;
}
