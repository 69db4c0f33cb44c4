#include "reports/printing/ListReportCommands.h"

#include "model/MessageNumbers.h"
#include "session/Application.h"
#include "session/Commands.h"
#include "editing/ListReports.h"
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
  PrintReport(app, MessageNumber::PrintingPartitions,
              [&] { return PartitionListReport(app.Model.Partitions, app.PartitionFileName); });
}

void RegisterReportCommands(CommandTable& table) {
  SetListReport(table, ListReport::CodeList, PrintCodeList);
  SetListReport(table, ListReport::SubjectList, PrintSubjectList);
  SetListReport(table, ListReport::TranscriptionSheet, PrintTranscriptionSheet);
  SetListReport(table, ListReport::PartitionList, PrintPartitionList);
}

}  // namespace valdo
