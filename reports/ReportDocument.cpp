/*
 * Appends steps to a ReportDocument. A Line step keeps only its byte count, so each line's text is
 * found by reading Text in step order.
 */
#include "reports/ReportDocument.h"

namespace valdo {

void AddLine(ReportDocument& doc, std::string_view text, int lines) {
  doc.Steps.push_back({ReportStep::Kind::Line, lines, static_cast<std::uint32_t>(text.size())});
  doc.Text.append(text);
}

void AddCount(ReportDocument& doc, int lines) { doc.Steps.push_back({ReportStep::Kind::Count, lines, 0}); }

void AddPageCheck(ReportDocument& doc) { doc.Steps.push_back({ReportStep::Kind::PageCheck, 0, 0}); }

const std::string& ContinuationTitle(const ReportDocument& doc) {
  return doc.LaterTitle ? *doc.LaterTitle : doc.Title;
}

}  // namespace valdo
