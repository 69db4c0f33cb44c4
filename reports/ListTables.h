#pragma once
// The tables of the list windows: the catalogues and the transcript, as the
// codes list, the subjects list and the transcription sheet list them.
#include "model/Catalog.h"
#include "model/Transcript.h"
#include "reports/CsvTable.h"

namespace valdo {

// clave,descripcion: every entry in list order, the description as stored
// (a group's member list included).
CsvTable CatalogueTable(const CatalogList& list);

// registro,tiempo,tiempo_s,par,codigo,sujeto,observacion: one row per pair
// (par 1 to 3) of a record whose Hidden flag is clear and whose code or
// subject is not blank; a record without such a pair gives one row with par
// 1 and empty keys, so no record is lost. registro is the record's position
// in the transcript from 1.
CsvTable TranscriptionTable(const TranscriptList& transcript);

// The same table written row by row, never held whole (a transcript of
// millions of records).
void WriteTranscriptionTable(const TranscriptList& transcript, CsvWriter& writer);

}  // namespace valdo
