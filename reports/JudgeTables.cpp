/*
 * Turns the two-observer results (reliability, Kappa and PHI) and the t test result into CSV
 * tables, each a header row plus rows of fields built by CsvText, CsvKey, CsvNumber and CsvWhole.
 * Most tables have a single row. The Kappa agreement table has one row for each cell of the
 * result's Table. AppendCategory splits a category text into its code and subject keys to fill
 * those rows.
 */
#include "reports/JudgeTables.h"

namespace valdo {

namespace {

// A category "CODE SUBJ" as its two keys; none (past the categories) as two
// empty fields.
void AppendCategory(CsvRow& row, const KappaResult& figures, std::size_t index) {
  // An index at or past the end of Categories gives two empty fields. For example, with three
  // categories, index 3 is the extra row or column of Table.
  if (index >= figures.Categories.size()) {
    row.insert(row.end(), {"", ""});
    return;
  }
  const std::string_view category = figures.Categories[index];
  // The code is the first four characters and the subject starts after the separator at offset 5.
  // For example, "ABCD EFG" gives "ABCD" and "EFG". A category of five characters or fewer gives
  // an empty subject.
  row.push_back(CsvKey(category.substr(0, 4)));
  row.push_back(CsvKey(category.size() > 5 ? category.substr(5) : std::string_view()));
}

}  // namespace

CsvTable ReliabilityTable(const ReliabilityReportData& data) {
  return {{"fichero1", "fichero2", "intervalo_s", "acuerdos", "desacuerdos", "fiabilidad"},
          {{CsvText(data.FirstFile), CsvText(data.SecondFile), CsvNumber(data.Interval), CsvWhole(data.Agreements),
            CsvWhole(data.Disagreements), CsvNumber(data.Reliability)}}};
}

CsvTable KappaTable(const KappaReportData& data) {
  const KappaResult& k = data.Figures;
  return {{"fichero1", "fichero2", "intervalo_s", "eventos1", "eventos2", "filas", "acuerdos", "po", "pc", "kappa"},
          {{CsvText(data.FirstFile), CsvText(data.SecondFile), CsvNumber(data.Interval), CsvWhole(k.FirstEvents),
            CsvWhole(k.SecondEvents), CsvWhole(k.Rows), CsvWhole(k.Agreements), CsvNumber(k.Po), CsvNumber(k.Pc),
            CsvNumber(k.Kappa)}}};
}

CsvTable KappaAgreementTable(const KappaResult& figures) {
  CsvTable table{{"codigo1", "sujeto1", "codigo2", "sujeto2", "eventos"}, {}};
  // i runs over the first judge's rows and j over each row's cells, so zero cells still give rows.
  // For example, a 4 by 4 Table gives 16 rows.
  for (std::size_t i = 0; i < figures.Table.size(); ++i) {
    for (std::size_t j = 0; j < figures.Table[i].size(); ++j) {
      CsvRow row;
      AppendCategory(row, figures, i);
      AppendCategory(row, figures, j);
      row.push_back(CsvWhole(figures.Table[i][j]));
      table.Rows.push_back(std::move(row));
    }
  }
  return table;
}

CsvTable PhiTable(const PhiResult& r) {
  return {{"codigo_x", "sujeto_x", "codigo_y", "sujeto_y", "intervalo_s", "a", "b", "c", "d", "phi"},
          {{CsvKey(r.X.Code.View()), CsvKey(r.X.Subject.View()), CsvKey(r.Y.Code.View()), CsvKey(r.Y.Subject.View()),
            CsvNumber(r.Interval), CsvWhole(r.Cells.A), CsvWhole(r.Cells.B), CsvWhole(r.Cells.C), CsvWhole(r.Cells.D),
            CsvNumber(r.Coefficient.Phi)}}};
}

CsvTable StudentTable(const StudentResult& r) {
  // Any nonzero TableMessage blanks p_tablas only. t, gl and p_bilateral are still written from
  // the result.
  return {{"fichero1", "fichero2", "codigo1", "codigo2", "n1", "n2", "media1", "media2", "t", "gl", "p_tablas",
           "p_bilateral"},
          {{CsvText(r.FirstFile), CsvText(r.SecondFile), CsvKey(r.FirstCode.View()), CsvKey(r.SecondCode.View()),
            CsvWhole(r.N1), CsvWhole(r.N2), CsvNumber(r.Mean1), CsvNumber(r.Mean2), CsvNumber(r.T),
            CsvNumber(r.DegreesOfFreedom), r.TableMessage != 0 ? std::string() : CsvNumber(r.TableValue),
            CsvNumber(r.TwoSidedP)}}};
}

}  // namespace valdo
