/*
 * Enters the run-time class information of the log entry classes and their records in the registry
 * that creates objects by name, then hands the same registry on for the home-page records.
 */
#include "records/LogClassRegistry.h"

#include "myweb/CMyWebGroupData.h"
#include "records/CCarData.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiOlder.h"
#include "records/CTeikiSolid.h"

void RegisterLogClasses(ClassRegistry& registry) {
  // A new entry class needs its own line here, or it cannot be created by its name.
  registry.Add(CLog::StaticClassInfo());
  registry.Add(CKirokubo::StaticClassInfo());
  registry.Add(CTeiki::StaticClassInfo());
  registry.Add(CTeikiOil::StaticClassInfo());
  registry.Add(CTeikiSolid::StaticClassInfo());
  registry.Add(CSoukou::StaticClassInfo());
  registry.Add(CKyuuyu::StaticClassInfo());
  registry.Add(CTeikiWater::StaticClassInfo());
  registry.Add(CTeikiAir::StaticClassInfo());
  registry.Add(CTeikiRubber::StaticClassInfo());
  registry.Add(CTeikiLight::StaticClassInfo());
  registry.Add(CCarData::StaticClassInfo());
  registry.Add(CLogData::StaticClassInfo());
  // The section list is the first thing every entry stores.
  RegisterMyWebClasses(registry);
}
