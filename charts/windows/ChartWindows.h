#pragma once
// The four chart commands: the chart of the first subject or code, Left and
// Right stepping through the list, G saving the chart as a PNG in the
// current directory (its name shown), Esc giving back the text screen.
// On a terminal that shows sixel graphics the chart is the canvas itself,
// scaled to fit above the last row; elsewhere it is shown in the text cells
// as half blocks with its labels written as text over it.
#include <string>

#include "charts/ChartDrawing.h"

namespace valdo {

struct Application;

void ShowSubjectBarChart(Application& app);
void ShowSubjectPieChart(Application& app);
void ShowCodeBarChart(Application& app);
void ShowCodePieChart(Application& app);

// The browsing loop of one family and form.
void ShowChart(Application& app, ChartFamily family, ChartForm form);

// The first name GRAFIC01.PNG ... GRAFIC99.PNG not yet taken in the
// directory ("" if all are).
std::string FreePictureName(const std::string& directory);

}  // namespace valdo
