#pragma once
// The time table: the records a time analysis or the pattern search listed,
// shown in the transcript panel under its own heading, with their seconds,
// first key pair and differences; Up and Down scroll, the print key prints
// the table, Esc ends (on the result window, in the panel's rows). Each key
// costs the same however many rows there are.
#include <functional>
#include <string>

#include "analysis/TimeAnalyses.h"

namespace valdo {

struct Application;

// The text of listed row i as the panel shows it from column 34.
std::string TimeTableRowText(const TimeTableResult& result, std::size_t i);

// Runs until Esc; print is called for the print key and csv for the CSV
// key, and the table stays.
void RunTimeTable(Application& app, const TimeTableResult& result, const std::function<void()>& print,
                  const std::function<void()>& csv = nullptr);

}  // namespace valdo
