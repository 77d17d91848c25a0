#include "Widget.h"

// Widget::Load( in a comment is no definition.
Widget::Widget() {}
Widget::~Widget() {}

void Widget::Draw() { Widget::Helper(Count()); }

int Widget::Count() const { return 0; }

void Widget::Inner::Run() {}

const char kText[] = "void Widget::Load() failed";
int Twice(int n) { return Widget::Helper(n) * 2; }
