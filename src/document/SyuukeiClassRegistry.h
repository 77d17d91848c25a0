#pragma once
// Makes the totals rows creatable by class name (the collections themselves are stored untagged).
#include "platform/Archive.h"

/// Registers CNenpiSyuukeiData, CMoneySyuukeiData, CMoneySougouSyuukeiData and CSoukouSyuukeiData;
/// adding twice is harmless. The .car file needs them besides the entry classes.
void RegisterSyuukeiClasses(ClassRegistry& registry);

/// A registry of the totals rows only: what a totals file may hold.
const ClassRegistry& SyuukeiFileRegistry();
