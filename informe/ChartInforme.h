#pragma once
// The chart rows of valdo-informe: the chart of one subject or code, drawn
// as the chart commands draw it, written as a PNG picture.
#include "charts/ChartDrawing.h"
#include "informe/Informe.h"

namespace valdo {

// The chart of the chosen entry (--sujeto or --codigo; the first entry
// without one) written to the --png file. Throws InformeError when the lists
// are empty, the font cannot be loaded or the picture cannot be written.
ReportDocument WriteChartPicture(InformeInput& input, ChartFamily family, ChartForm form);

// The chart's data (--csv): for a subject chart sujeto,codigo,frecuencia,
// porcentaje, for a code chart codigo,sujeto,frecuencia,porcentaje; one row
// per category the chart draws, the chosen entry's key first.
CsvTable ChartCsv(InformeInput& input, ChartFamily family);

}  // namespace valdo
