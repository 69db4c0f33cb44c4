#pragma once
// The items of the times sub-menu: times of one pair, differences between
// two pairs (both ways, and in order), and the pattern search. Each chooses
// its pairs with the catalogue pickers, leaves its marks on the records and
// shows the time table; the screen is as before when it ends.
#include "analysis/TimeAnalyses.h"

namespace valdo {

struct Application;

// One pair through the code picker then the subject picker, with their
// prompts and the pointer to the subjects panel; the second pair of an
// analysis has prompts of its own. Esc in a picker leaves that side empty.
EventPair ChooseEventPair(Application& app, bool second);

void RunTimeAnalysis(Application& app, TimeAnalysisKind kind);

// The sub-menu's items, one kind each.
void OneCodeTimesCommand(Application& app);
void TwoCodeDifferencesCommand(Application& app);
void OrderedTwoCodeDifferencesCommand(Application& app);
void PatternSearchCommand(Application& app);

}  // namespace valdo
