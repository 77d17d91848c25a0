// Widget's methods are in WidgetDraw.cpp and WidgetFile.cpp.
