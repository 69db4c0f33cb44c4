#pragma once
// The reports that the print key prints from the list windows: codes and
// subjects (catalogue pickers), the transcription sheet (transcript picker)
// and the partition list (partition picker).
// The program sets them as the list windows' print key (session/Commands.h,
// ListReportHooks).
namespace valdo {

struct Application;

void PrintCodeList(Application& app);
void PrintSubjectList(Application& app);
void PrintTranscriptionSheet(Application& app);
void PrintPartitionList(Application& app);

}  // namespace valdo
