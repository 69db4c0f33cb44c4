// This module's entries in the main dispatch table and the sub-menu action
// tables (see session/Commands.h).
#include "analysis/windows/ObservationGrouping.h"
#include "analysis/windows/PartitionEditor.h"
#include "analysis/windows/PartitionWindows.h"
#include "analysis/windows/StatisticsWindows.h"
#include "analysis/windows/TimeCommands.h"
#include "analysis/windows/JudgeWindows.h"
#include "analysis/windows/PhiWindow.h"
#include "session/Commands.h"

namespace valdo {

// Binds each sub-menu item number to its command: Statistics 1 to 8, Partitions 5 to 7 for
// cutting, changing and deleting, Observations 1 to 4 for grouping and the three partition
// windows, and Times 1 to 4.
void RegisterAnalysisCommands(CommandTable& table) {
  SetSubMenuAction(table, SubMenu::Statistics, 1, ShowFrequencyAnalysis);
  SetSubMenuAction(table, SubMenu::Statistics, 2, ShowCodeStatistics);
  SetSubMenuAction(table, SubMenu::Statistics, 3, ExportFrequencies);
  SetSubMenuAction(table, SubMenu::Statistics, 4, ShowIndependentT);
  SetSubMenuAction(table, SubMenu::Statistics, 5, ShowDependentT);
  SetSubMenuAction(table, SubMenu::Partitions, 5, CutPartitions);
  SetSubMenuAction(table, SubMenu::Partitions, 6, ModifyPartition);
  SetSubMenuAction(table, SubMenu::Partitions, 7, DeletePartitionCommand);
  SetSubMenuAction(table, SubMenu::Observations, 1, GroupObservations);
  SetSubMenuAction(table, SubMenu::Observations, 2, ShowLabelStatistics);
  SetSubMenuAction(table, SubMenu::Observations, 3, ShowPartitionStatistics);
  SetSubMenuAction(table, SubMenu::Observations, 4, ShowMeanLength);
  // The four Times items all call RunTimeAnalysis and differ only in the kind fixed by each
  // capture-free lambda.
  SetSubMenuAction(table, SubMenu::Times, 1, [](Application& app) { RunTimeAnalysis(app, TimeAnalysisKind::OneCode); });
  SetSubMenuAction(table, SubMenu::Times, 2, [](Application& app) { RunTimeAnalysis(app, TimeAnalysisKind::TwoCodes); });
  SetSubMenuAction(table, SubMenu::Times, 3,
                   [](Application& app) { RunTimeAnalysis(app, TimeAnalysisKind::OrderedTwoCodes); });
  SetSubMenuAction(table, SubMenu::Times, 4, [](Application& app) { RunTimeAnalysis(app, TimeAnalysisKind::Patterns); });
  // Items 6 to 8 are the judge reliability, PHI and Kappa windows, declared in JudgeWindows.h and
  // PhiWindow.h.
  SetSubMenuAction(table, SubMenu::Statistics, 6, ShowReliability);
  SetSubMenuAction(table, SubMenu::Statistics, 7, ShowPhi);
  SetSubMenuAction(table, SubMenu::Statistics, 8, ShowKappa);
}

}  // namespace valdo
