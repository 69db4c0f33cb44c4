/*
 * Computes the interaction matrix on the model alone. A generated key is one that IsGeneratedKey
 * accepts. Removal deletes such entries from both catalogues and every record that carries one.
 * Building first removes the old matrix. It then walks the transcript and, for each record with a
 * second or third code and a second or third subject, makes a combined code key and a combined
 * subject key from catalogue positions. It adds the combined entries when they are missing and
 * inserts a record holding just that pair. Each refusal from the memory floor is reported through
 * the caller's callback.
 */
#include "editing/InteractionMatrix.h"

namespace valdo {

namespace {

// The three keys are joined with single spaces: "a", "b" and "c" give "a b c".
std::string CombinedDescription(std::string_view first, std::string_view second,
                                std::string_view third) {
  std::string description(first);
  description += ' ';
  description += second;
  description += ' ';
  description += third;
  return description;
}

// The combined entry of the key, appended when missing; false when the
// memory floor refuses it.
bool EnsureCombinedEntry(Model& model, CatalogList& list, const std::string& key,
                         const std::string& description) {
  // An existing entry with the key is kept with its description, so every record with the same
  // three positions shares one combined entry.
  if (FindEntry(list, key) != nullptr) return true;
  return AppendEntry(model, list, key, description, MemoryCheck::Cached) != nullptr;
}

}  // namespace

bool HasGeneratedKey(const TranscriptRecord& r) {
  for (const CodeSubjectPair& pair : r.Pairs) {
    if (IsGeneratedKey(pair.Code) || IsGeneratedKey(pair.Subject)) return true;
  }
  return false;
}

char PositionCharacter(const CatalogList& list, std::string_view key) {
  const CatalogEntry* entry = EntryOfCell(list, key);
  // A missing key gives position 0. For example, the third entry gives 3 + 48 = 51, the character
  // '3', and a key with no entry gives 48, '0'.
  const int position = entry == nullptr ? 0 : Position(entry) + 1;
  const char c = static_cast<char>(static_cast<unsigned char>((position + 48) % 256));
  // A key never holds the character 0: text tools would take the study for
  // a binary file.
  return c == '\0' ? '0' : c;
}

// The result is always four characters. For example, keys at positions 1 and 2 and a third with no
// entry give "+120".
std::string CombinedKey(const CatalogList& list, std::string_view first, std::string_view second,
                        std::string_view third) {
  std::string key = "+";
  key += PositionCharacter(list, first);
  key += PositionCharacter(list, second);
  key += PositionCharacter(list, third);
  return key;
}

void RemoveInteractionMatrix(Model& model) {
  const auto generated = [](const CatalogEntry& entry) { return IsGeneratedKey(entry.Key()); };
  DeleteEntries(model, model.Codes, generated);
  DeleteEntries(model, model.Subjects, generated);
  // The next record is taken before the delete, so the walk never steps on from a record that was
  // removed.
  for (TranscriptRecord* record = First(model.Transcript); record != nullptr;) {
    TranscriptRecord* next = Next(record);
    if (HasGeneratedKey(*record)) DeleteRecord(model, model.Transcript, record);
    record = next;
  }
}

void BuildInteractionMatrix(Model& model, const std::function<void()>& refused) {
  // Removing first keeps a rebuild from adding duplicates. It also means the positions are
  // computed over catalogues that hold no old combined entries.
  RemoveInteractionMatrix(model);
  // A generated record goes in front of its source (same time), so walking
  // forwards never meets one.
  for (TranscriptRecord* record = First(model.Transcript); record != nullptr;
       record = Next(record)) {
    const TranscriptRecord& r = *record;
    // A record is skipped when neither its second nor its third pair has a code, or neither has a
    // subject.
    if ((IsNoKey(r.Pairs[1].Code) && IsNoKey(r.Pairs[2].Code)) ||
        (IsNoKey(r.Pairs[1].Subject) && IsNoKey(r.Pairs[2].Subject)))
      continue;
    const std::string codeKey = CombinedKey(model.Codes, r.Pairs[0].Code, r.Pairs[1].Code, r.Pairs[2].Code);
    const std::string subjectKey =
        CombinedKey(model.Subjects, r.Pairs[0].Subject, r.Pairs[1].Subject, r.Pairs[2].Subject);
    // Only the first pair is set; the other two pairs keep their default values. The time and
    // observation come from the source record.
    RecordValue value;
    value.Time = r.Time();
    value.Pairs[0].Code = codeKey;
    value.Pairs[0].Subject = subjectKey;
    value.Observation = r.Observation;
    // The steps run in order: code entry, subject entry, then record. A refusal stops the later
    // steps for this record, but entries already appended stay in the catalogues. refused() is
    // called at most once per record.
    if (!EnsureCombinedEntry(model, model.Codes, codeKey,
                             CombinedDescription(r.Pairs[0].Code, r.Pairs[1].Code, r.Pairs[2].Code)) ||
        !EnsureCombinedEntry(model, model.Subjects, subjectKey,
                             CombinedDescription(r.Pairs[0].Subject, r.Pairs[1].Subject, r.Pairs[2].Subject)) ||
        InsertRecord(model, model.Transcript, value, MemoryCheck::Cached) == nullptr) {
      refused();
    }
  }
}

}  // namespace valdo
