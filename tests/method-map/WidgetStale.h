// Where each method is defined, in this folder:
//   WidgetDraw.cpp (drawing): Widget ~Widget Draw Count Erase
//   WidgetFile.cpp (its file): Save Load
//   Widget.h (inline): Helper
