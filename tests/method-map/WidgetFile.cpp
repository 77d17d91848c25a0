/*
 * Gives Widget's Save and Load their definitions, both with empty bodies.
 */
#include "Widget.h"

void Widget::Save() {}
void Widget::Load() {}
