#pragma once
// The statistics sub-menu's items 1 to 5: the frequency window per reference
// subject, the descriptive statistics per code, the export to a spreadsheet
// file, and Student's t for independent and dependent samples.
namespace valdo {

struct Application;

void ShowFrequencyAnalysis(Application& app);
void ShowCodeStatistics(Application& app);
void ExportFrequencies(Application& app);
void ShowIndependentT(Application& app);
void ShowDependentT(Application& app);

}  // namespace valdo
