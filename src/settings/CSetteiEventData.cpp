/*
 * Supplies the event record's serial support; its stores transfer the fields.
 */
#include "settings/CSetteiEventData.h"

TAV_IMPLEMENT_SERIAL(CSetteiEventData, 1)
