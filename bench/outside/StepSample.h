#pragma once
// One run of a step as the driver saw it from outside.

struct StepSample {
  bool ok = false;
  /// Input to the last changed pixel.
  double frameMs = 0.0;
  /// The CPU time of the program's threads from the input until the screen was still.
  double cpuMs = 0.0;
  /// The same to the read that showed the last changed pixel.
  double cpuLastMs = 0.0;
  /// The X server's CPU time from the input to the read that showed the last changed pixel (with what
  /// the driver's own reads cost it); negative when the server's process is not known.
  double serverCpuLastMs = -1.0;
  /// The most pure black the step's reads showed beyond what the screen held before the input, in
  /// pixels of wholly black blocks: a window shown before it was drawn.
  long blackPixels = 0;
};
