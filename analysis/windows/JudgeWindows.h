#pragma once
// The two judges' analyses on screen: statistics sub-menu items 6
// (inter-judge reliability) and 8 (Kappa index). The first judge's file is
// loaded as the study through the open dialog; the second judge's file is
// only named there and read line by line.

namespace valdo {

struct Application;

void ShowReliability(Application& app);
void ShowKappa(Application& app);

}  // namespace valdo
