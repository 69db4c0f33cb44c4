#pragma once
// The two judges' analyses on screen: statistics sub-menu items 6
// (inter-judge reliability) and 8 (Kappa index). The first judge's file is
// loaded as the study through the open dialog; the second judge's file is
// only named there and read line by line.
#include <string>

#include "reports/JudgeReports.h"

namespace valdo {

struct Application;

inline constexpr int EmptyCatalogueMessage = 304;  // "La lista de códigos o sujetos está vacía"
inline constexpr int NotTranscriptionFileMessage = 320;
inline constexpr int ReliabilityProgressMessage = 380;  // "Calculando la fiabilidad interjueces"
inline constexpr int KappaProgressMessage = 385;        // "Calculando índice Kappa"

void DrawReliabilityWindow(Application& app, const ReliabilityReportData& figures);
void DrawKappaWindow(Application& app, const KappaReportData& figures);

void ShowReliability(Application& app);
void ShowKappa(Application& app);

}  // namespace valdo
