/*
 * Prints each catalogue entry as its key, two blanks and its description cut by FindWrapPoint into
 * 70-column pieces, later pieces indented six blanks.
 */
#include "reports/CatalogueListing.h"

#include <string>

#include "reports/WordWrap.h"

namespace valdo {

void PrintCatalogueList(ReportDocument& doc, const CatalogEntry* first) {
  doc.LineCounterStart = 8;
  std::string line;
  for (const CatalogEntry* entry = first; entry != nullptr; entry = Next(entry)) {
    std::string_view rest = entry->Description;
    line.assign(entry->Key().View());
    line.append("  ");
    // The do-while prints one line even for an empty description.
    do {
      const std::size_t k = FindWrapPoint(rest, CatalogueDescriptionWidth);
      line.append(rest.substr(0, k));
      rest.remove_prefix(k);
      AddLine(doc, line);
      AddPageCheck(doc);
      line.assign(6, ' ');
    } while (!rest.empty());
  }
}

}  // namespace valdo
