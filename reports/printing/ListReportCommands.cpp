/*
 * Four print-key commands, each passing PrintReport its status message and a lambda that builds
 * one list report from the model; the lambda captures app by reference, so the report is built
 * from the model as it stands when PrintReport calls it.
 */
#include "reports/printing/ListReportCommands.h"

#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "reports/ListReports.h"
#include "reports/printing/PrintReport.h"

namespace valdo {

void PrintCodeList(Application& app) {
  PrintReport(app, MessageNumber::PrintingCodeList, [&] { return CodeListReport(app.Model.Codes); });
}

void PrintSubjectList(Application& app) {
  PrintReport(app, MessageNumber::PrintingSubjectList, [&] { return SubjectListReport(app.Model.Subjects); });
}

void PrintTranscriptionSheet(Application& app) {
  PrintReport(app, MessageNumber::PrintingTranscriptionSheet, [&] { return TranscriptionSheetReport(app.Model.Transcript); });
}

void PrintPartitionList(Application& app) {
  // The partition list is the one report that also takes the partition file name.
  PrintReport(app, MessageNumber::PrintingPartitions,
              [&] { return PartitionListReport(app.Model.Partitions, app.PartitionFileName); });
}

}  // namespace valdo
