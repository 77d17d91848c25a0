// A class whose methods live in two files; its map is right.
//
// Where each method is defined, in this folder:
//   WidgetDraw.cpp (drawing): Widget ~Widget Draw
//     Count
//   WidgetFile.cpp (its file): Save Load
//   Widget.h (inline): Helper
class Widget {
 public:
  Widget();
  ~Widget();
  void Draw();
  int Count() const;
  void Save();
  void Load();
  struct Inner {
    void Run();
  };
  int Inline() const { return Widget::Helper(1); }
  static int Helper(int n);
};

inline int Widget::Helper(int n) { return n; }
