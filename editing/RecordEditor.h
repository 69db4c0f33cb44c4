#pragma once
// The transcript record editor and the commands Añadir, Ver/Modificar and
// Borrar of the transcription menu.
#include <string_view>

namespace valdo {

struct Application;
class TranscriptRecord;

// Edits a copy of the record (none: a new record starting at startTime) on
// the transcript record form that the caller has drawn and titled, and stores
// it into the Transcript when the observation field is left with Enter. A
// changed record is taken out and inserted again, so it moves to the front of
// its group of equal times. True when a record was stored.
bool EditRecord(Application& app, TranscriptRecord* record, std::string_view startTime);

void AddRecord(Application& app);
void ModifyRecord(Application& app);
void DeleteRecordCommand(Application& app);

}  // namespace valdo
