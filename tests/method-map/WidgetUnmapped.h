// Where each method is defined, in this folder:
//   WidgetDraw.cpp (drawing): Widget ~Widget Draw Count
//   Widget.h (inline): Helper
