#pragma once
// The last changed pixel after an input: the screen is read back again and again, and each read says
// whether anything differs from the read before. The step ends once the screen has been still for a
// while after its last change, or when nothing has changed for too long.

class StillWatch {
 public:
  /// Times are milliseconds on one clock. stillMs: how long the screen must not change after its last
  /// change; giveUpMs: how long after the input a screen that never changed is given up.
  StillWatch(double inputMs, double stillMs, double giveUpMs);

  /// One read of the screen, asked of the server at grabMs, that differed (or not) from the read before.
  void Saw(double grabMs, bool bChanged);

  /// The screen has been still for the whole window after a change, or never changed before giving up.
  bool Done() const;
  bool Changed() const { return m_nChanges > 0; }
  int Changes() const { return m_nChanges; }

  /// Input to the last change. The change happened between the read that first showed it and the read
  /// before that; the middle of the two is taken, so the error is half a read's interval either way.
  double FrameMs() const;

 private:
  double m_input;
  double m_still;
  double m_giveUp;
  double m_lastRead;
  double m_lastChange;
  double m_latest;
  int m_nChanges = 0;
};
