#pragma once
// The same steps on the floor (bench/floor/, tavimor_floor): a notebook whose tabs are found as the
// program's are, a picture turned by Space, a virtual list of the list window's columns. The steps keep
// the program's names, so that each step can be told beside its floor.
#include "OutsideSteps.h"

class FloorSteps : public OutsideSteps {
 public:
  using OutsideSteps::OutsideSteps;

  /// Waits for the floor's window, drawn and still, its tabs found; false after timeoutMs.
  bool WaitReady(double timeoutMs) override;

 protected:
  bool FindTurn() override { return true; }
  void PointAtTurn() override {}
  void Turn() override;
  void ListKeys(int repetitions) override;
  void HoverRows(int repetitions) override;
};
