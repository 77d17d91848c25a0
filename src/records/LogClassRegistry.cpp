#include "records/LogClassRegistry.h"

#include "myweb/CMyWebGroupData.h"
#include "records/CCarData.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiAir.h"
#include "records/CTeikiLight.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiRubber.h"
#include "records/CTeikiSolid.h"
#include "records/CTeikiWater.h"

void RegisterLogClasses(ClassRegistry& registry) {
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
