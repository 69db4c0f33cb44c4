#pragma once
// The tables of the partition windows: the partition list, the label and
// partition statistics and the mean length of utterance.
#include <string_view>
#include <vector>

#include "analysis/PartitionStatistics.h"
#include "model/Partitions.h"
#include "reports/CsvTable.h"

namespace valdo {

// particion,etiqueta: every entry in list order.
CsvTable PartitionListTable(const PartitionList& partitions);

// particion,etiqueta,frecuencia,porcentaje: every entry with its figures
// (one per entry, in list order), as the label statistics give them.
CsvTable LabelStatisticsTable(const PartitionList& partitions, const std::vector<PartitionFigures>& figures);

// sujeto,particion,etiqueta,frecuencia,porcentaje: the partition statistics
// of one reference subject.
CsvTable PartitionStatisticsTable(const PartitionList& partitions, const PartitionStatistics& statistics);

// sujeto,letras,palabras,morfemas,longitud_media: one row; longitud_media
// is morphemes / words, empty without words.
CsvTable MeanLengthTable(const PartitionStatistics& statistics);

}  // namespace valdo
