#pragma once

#include "platform/scene/component.h"

namespace Vorne::Client {

// Measures the frame rate for the analytics, while it is enabled. The figures outlive it.
class VorneFPS final : public Component {
 public:
  // Of real time.
  float samplingSeconds = 0.5f;

  // The last measurement.
  static int FPS();
  // The mean of the measurements since averaging was started.
  static float CurrentAvgFPS();
  static bool StartAverageCalc();
  // Resets the average, and switches averaging on or off.
  static void StartAvgCalculations(bool start);

 private:
  void OnEnable() override { Sample(); }
  Task<> Sample();
};

}  // namespace Vorne::Client
