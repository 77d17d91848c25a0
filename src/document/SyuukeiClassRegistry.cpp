/*
 * Names the row classes an archive may create, for a caller's own registry or for the shared one
 * that SyuukeiFile loads with.
 */
#include "document/SyuukeiClassRegistry.h"

#include "document/CMoneySougouSyuukeiData.h"
#include "document/CMoneySyuukeiData.h"
#include "document/CNenpiSyuukeiData.h"
#include "document/CSoukouSyuukeiData.h"

void RegisterSyuukeiClasses(ClassRegistry& registry) {
  registry.Add(CNenpiSyuukeiData::StaticClassInfo());
  registry.Add(CMoneySyuukeiData::StaticClassInfo());
  registry.Add(CMoneySougouSyuukeiData::StaticClassInfo());
  registry.Add(CSoukouSyuukeiData::StaticClassInfo());
}

const ClassRegistry& SyuukeiFileRegistry() {
  // Filled once, on the first call; later calls return the same object.
  static const ClassRegistry registry = [] {
    ClassRegistry r;
    RegisterSyuukeiClasses(r);
    return r;
  }();
  return registry;
}
