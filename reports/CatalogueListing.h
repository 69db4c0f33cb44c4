#pragma once
// The body of the codes list and of the subjects list: every entry from the
// given one on, in list order, its key and its description wrapped at 70
// columns (continuation lines start at column 7), one count and a page check
// after every line. An entry with an empty description prints its key and
// two blanks.
#include "model/Catalog.h"
#include "reports/ReportDocument.h"

namespace valdo {

inline constexpr std::size_t CatalogueDescriptionWidth = 70;

// Appends the listing to the body and sets the document's LineCounter start
// to 8, as the listing begins the body.
void PrintCatalogueList(ReportDocument& doc, const CatalogEntry* first);

}  // namespace valdo
