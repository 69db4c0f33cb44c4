#pragma once
// The two judges' analyses on screen: statistics sub-menu items 6
// (inter-judge reliability) and 8 (Kappa index). The first judge's file is
// loaded as the study through the open dialog; the second judge's file is
// only named there and read line by line.
#include <cstdint>
#include <string>

namespace valdo {

struct Application;

inline constexpr int EmptyCatalogueMessage = 304;  // "La lista de códigos o sujetos está vacía"
inline constexpr int NotTranscriptionFileMessage = 320;
inline constexpr int ReliabilityProgressMessage = 380;  // "Calculando la fiabilidad interjueces"
inline constexpr int KappaProgressMessage = 385;        // "Calculando índice Kappa"

// What the reliability window shows and its report prints.
struct ReliabilityFigures {
  std::string FirstFile;
  std::string SecondFile;
  double Interval = 0;
  std::uint32_t Agreements = 0;
  std::uint32_t Disagreements = 0;
  double Reliability = 0;
};

struct KappaFigures {
  std::string FirstFile;
  std::string SecondFile;
  double Interval = 0;
  double Po = 0;
  double Pc = 0;
  double Kappa = 0;
};

void DrawReliabilityWindow(Application& app, const ReliabilityFigures& figures);
void DrawKappaWindow(Application& app, const KappaFigures& figures);

void ShowReliability(Application& app);
void ShowKappa(Application& app);

}  // namespace valdo
