#pragma once
// Makes every log entry class (and the records an entry holds) creatable by class name.
#include "platform/Archive.h"

/// Registers CLog, CKirokubo, CTeiki, CTeikiOil, CTeikiSolid, CSoukou, CKyuuyu, the four older periodic
/// classes, CCarData, CLogData and the home-page records; adding twice is harmless. Call before reading
/// a file.
void RegisterLogClasses(ClassRegistry& registry);
