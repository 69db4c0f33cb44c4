#pragma once
// The reports that the print key of a list window prints: the hooks of
// session/Commands.h, which the program sets; until one is set the key does
// nothing.
namespace valdo {

struct Application;

enum class ListReport { Codes, Subjects, TranscriptionSheet, Partitions };

// Runs the report when its hook is set; true when one ran.
bool RunListReport(Application& app, ListReport report);

}  // namespace valdo
