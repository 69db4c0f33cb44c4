#pragma once
// The PHI correlation on screen: statistics sub-menu item 7. Two pairs are
// chosen on the panels, the optimal interval is proposed and confirmed or
// changed, and the 2 x 2 table is shown with its coefficient.
#include <cstdint>
#include <optional>
#include <string>

#include "model/KeyCell.h"

namespace valdo {

struct Application;

// What the PHI window shows and its report prints; no Phi when a row of the
// table is empty (CodeNotUsed or ZeroDenominator instead).
struct PhiFigures {
  std::string FileName;
  double Interval = 0;
  KeyCell XCode, XSubject, YCode, YSubject;
  std::int64_t A = 0, B = 0, C = 0, D = 0;
  std::optional<double> Phi;
};

void DrawPhiWindow(Application& app, const PhiFigures& figures);

void ShowPhi(Application& app);

}  // namespace valdo
