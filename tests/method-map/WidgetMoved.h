// Where each method is defined, in this folder:
//   WidgetDraw.cpp (drawing): Widget ~Widget Draw Count Load
//   WidgetFile.cpp (its file): Save
//   Widget.h (inline): Helper
