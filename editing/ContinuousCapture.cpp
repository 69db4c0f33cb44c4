/*
 * Each key that CaptureKeyIndex maps to a code records an event for the current subject, stamped
 * with the clock at the key press and inserted straight into the transcript. The records made in
 * this session are kept in events, newest last, and feed the last-records list, Backspace and the
 * text field. The clock runs from the model's clock on the timer's hundredths, and
 * ClockWhileWaiting keeps it ticking on row 1 while fields and pickers wait. On Esc the final
 * clock stays in the model and the screen is restored. Every record is then shown again in the
 * transcript panel.
 */
#include "editing/ContinuousCapture.h"

#include <cstdint>
#include <string>
#include <vector>

#include "editing/ClockArithmetic.h"
#include "editing/ListPanels.h"
#include "editing/Pickers.h"
#include "model/MessageNumbers.h"
#include "platform/CodePage.h"
#include "platform/Keys.h"
#include "session/Application.h"
#include "session/StatusRows.h"
#include "ui/LineEditor.h"
#include "ui/MessageBox.h"

namespace valdo {

namespace {

// The capture window.
constexpr int BoxLeft = 2, BoxTop = 3, BoxRight = 78, BoxBottom = 22;
constexpr int SubjectRow = 4;
constexpr int StateColumn = 62;
constexpr int HeadingRow = 6;
// The codes with a key: four columns of nine, each "k CODE descr".
constexpr int CodesLeft = 4, CodesTop = 7, CodeRows = 9, CodeColumns = 4, CodeWidth = 12;
// The last events captured, newest first.
constexpr int EventsLeft = 55, EventsTop = 7, EventRows = 11, EventWidth = 21;
constexpr int MoreCodesRow = 17;
constexpr int TextRow = 19, TextLabelColumn = 4, TextColumn = 11, TextWidth = 66;
constexpr int HelpTop = 20;

// The observation clock as the capture runs it: from Start, counted on the
// monotonic clock since StartedAt, or standing while paused.
struct CaptureClock {
  ClockTime Start;
  std::int64_t StartedAt = 0;
  bool Paused = false;
};

// While paused, Start stands unchanged; otherwise the elapsed timer hundredths run it on, wrapping
// as RunClockOn does.
ClockTime ClockNow(Application& app, const CaptureClock& clock) {
  if (clock.Paused) return clock.Start;
  return RunClockOn(clock.Start, app.Timer.NowHundredths() - clock.StartedAt);
}

void Tick(Application& app, const CaptureClock& clock) {
  app.Model.ObservationClock = ClockNow(app, clock);
  ShowObservationClock(app);
}

// Keeps the clock on row 1 running under every field and picker the capture
// opens, and lets it go when the capture ends by any way.
class ClockWhileWaiting {
 public:
  ClockWhileWaiting(Application& app, const CaptureClock& clock) : App(app) {
    // The callback holds references to app and clock, so the clock must outlive this object;
    // ContinuousCapture declares the clock first.
    app.WhileWaiting = [&app, &clock] {
      Tick(app, clock);
      app.Timer.Pause();
    };
  }
  // The callback is removed on every exit, so later waits never reach the capture's clock.
  ~ClockWhileWaiting() { App.WhileWaiting = nullptr; }
  ClockWhileWaiting(const ClockWhileWaiting&) = delete;
  ClockWhileWaiting& operator=(const ClockWhileWaiting&) = delete;

 private:
  Application& App;
};

// The text is padded or cut to exactly width, so a shorter text covers a longer one drawn before.
std::string Fit(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

void DrawFrame(Application& app) {
  const ColourScheme& c = app.Colours;
  ClearArea(app, BoxLeft, BoxTop, BoxRight, BoxBottom, c.DialogBack);
  DrawBox(app, BoxLeft, BoxTop, BoxRight, BoxBottom, c.DialogFrameFore, c.DialogBack);
  DrawShadow(app, BoxLeft + 1, BoxTop + 1, BoxRight + 1, BoxBottom + 1);
  PutText(app, 31, BoxTop, " Captura continua ", c.DialogFrameFore, c.DialogBack);
  PutText(app, CodesLeft, SubjectRow, "Sujeto:", c.DialogLabelFore, c.DialogBack);
  PutText(app, CodesLeft, HeadingRow, "Códigos"_cp, c.DialogLabelFore, c.DialogBack);
  PutText(app, EventsLeft, HeadingRow, "Ultimos registros", c.DialogLabelFore, c.DialogBack);
  PutText(app, TextLabelColumn, TextRow, "Texto:", c.DialogLabelFore, c.DialogBack);
  PutText(app, CodesLeft, HelpTop, "<tecla> Registra  <Retroceso> Borra el último  <Intro> Texto del último"_cp,
          c.DialogLabelFore, c.DialogBack);
  PutText(app, CodesLeft, HelpTop + 1, "<Tab> <Mayús+Tab> Sujeto  <F2> Otro código  <Espacio> Pausa  <Esc> Fin"_cp,
          c.DialogLabelFore, c.DialogBack);
}

void DrawCodes(Application& app) {
  const ColourScheme& c = app.Colours;
  std::size_t index = 0;
  const CatalogEntry* code = First(app.Model.Codes);
  for (; code && index < CaptureKeys.size(); code = Next(code), ++index) {
    // There are nine codes to a column, so index 10 lands in the second column, second row.
    const int column = CodesLeft + static_cast<int>(index) / CodeRows * CodeWidth;
    const int row = CodesTop + static_cast<int>(index) % CodeRows;
    PutText(app, column, row, std::string(1, CaptureKeys[index]), c.DialogFrameFore, c.DialogBack);
    PutText(app, column + 2, row, Fit(code->Key().Str() + " " + code->Description, CodeWidth - 3),
            c.DialogLabelFore, c.DialogBack);
  }
  // A code left after the loop means there are more codes than capture keys.
  if (code) PutText(app, CodesLeft, MoreCodesRow, "Más códigos con <F2>"_cp, c.DialogFrameFore, c.DialogBack);
}

void DrawSubject(Application& app, const CatalogEntry& subject) {
  const ColourScheme& c = app.Colours;
  PutText(app, CodesLeft + 8, SubjectRow, Fit(subject.Key().Str() + " " + subject.Description, 48), c.FieldFore,
          c.FieldBack);
}

void DrawState(Application& app, bool paused) {
  const ColourScheme& c = app.Colours;
  // Paused swaps the field colours.
  PutText(app, StateColumn, SubjectRow, paused ? " EN PAUSA  " : " EN MARCHA ", paused ? c.FieldBack : c.FieldFore,
          paused ? c.FieldFore : c.FieldBack);
}

std::string EventText(const TranscriptRecord& record) {
  const CodeSubjectPair& pair = record.Pairs[0];
  return DisplayForm(record.Time().Str()) + " " + pair.Code.Str() + " " + pair.Subject.Str();
}

void DrawEvents(Application& app, const std::vector<TranscriptRecord*>& events) {
  const ColourScheme& c = app.Colours;
  for (int row = 0; row < EventRows; ++row) {
    // Row 0 is the newest event, and newest serves as an index only on rows that show an event.
    const std::size_t newest = events.size() - static_cast<std::size_t>(row) - 1;
    const bool shown = static_cast<std::size_t>(row) < events.size();
    PutText(app, EventsLeft, EventsTop + row, Fit(shown ? EventText(*events[newest]) : "", EventWidth),
            c.DialogLabelFore, c.DialogBack);
  }
}

void DrawText(Application& app, const std::vector<TranscriptRecord*>& events) {
  const ColourScheme& c = app.Colours;
  const std::string text = events.empty() ? "" : std::string(events.back()->Observation.View());
  PutText(app, TextColumn, TextRow, Fit(text, TextWidth), c.FieldFore, c.FieldBack);
}

// The code a key stands for, or none.
CatalogEntry* CodeOfKey(const Application& app, int key) {
  const std::optional<std::size_t> index = CaptureKeyIndex(key);
  if (!index) return nullptr;
  CatalogEntry* code = First(app.Model.Codes);
  // The result is null when the list has fewer codes than the key's position.
  for (std::size_t i = 0; code && i < *index; ++i) code = Next(code);
  return code;
}

// Adds the event as a record of the transcript; false when memory is short.
bool Capture(Application& app, const TimeStamp& time, const CatalogEntry& code, const CatalogEntry& subject,
             std::vector<TranscriptRecord*>& events) {
  RecordValue value;
  value.Time = time;
  value.Pairs[0].Code = code.Key();
  value.Pairs[0].Subject = subject.Key();
  // Equal times keep the order in which their keys were pressed.
  TranscriptRecord* record =
      InsertRecord(app.Model, app.Model.Transcript, value, MemoryCheck::Fresh, EqualTimes::InReadingOrder);
  if (record == nullptr) {
    MessageBox(app, MessageNumber::NoMemory, true);
    return false;
  }
  events.push_back(record);
  return true;
}

// The observation of the last event, typed in its field while the clock runs.
void EditLastText(Application& app, std::vector<TranscriptRecord*>& events) {
  if (events.empty()) return;
  TranscriptRecord& record = *events.back();
  std::string text(record.Observation.View());
  const int exit = LineEditor(app, TextColumn, TextRow, TextWidth, static_cast<int>(ObservationLimit), 0,
                              PrintableKeys(), KeySet{}, text);
  HideCursor(app);
  // Only Enter stores the text and marks the transcription changed.
  if (exit == keys::Enter) {
    record.Observation = text;
    app.Model.TranscriptionModified = true;
  }
}

}  // namespace

std::optional<std::size_t> CaptureKeyIndex(int key) {
  // Capital letters count as their lower-case keys. Codes outside 1 to 127, and characters not in
  // CaptureKeys, map to nothing.
  if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
  if (key <= 0 || key > 127) return std::nullopt;
  const std::size_t index = CaptureKeys.find(static_cast<char>(key));
  if (index == std::string_view::npos) return std::nullopt;
  return index;
}

void ContinuousCapture(Application& app) {
  Model& model = app.Model;
  if (CountEntries(model.Codes) == 0 || CountEntries(model.Subjects) == 0) {
    MessageBox(app, MessageNumber::EmptyCodesOrSubjects, true);
    return;
  }
  if (CheckMemoryFloor(model.Memory) != 0) {
    MessageBox(app, MessageNumber::NoMemory, true);
    return;
  }
  // The transcription is marked changed on entry, whatever is captured.
  model.TranscriptionModified = true;
  const ScreenSnapshot snapshot = SaveScreen(app);
  HideCursor(app);
  DrawFrame(app);
  DrawCodes(app);

  const CatalogEntry* subject = First(model.Subjects);
  std::vector<TranscriptRecord*> events;
  CaptureClock clock{model.ObservationClock, app.Timer.NowHundredths(), false};
  {
    const ClockWhileWaiting running(app, clock);
    for (;;) {
      DrawSubject(app, *subject);
      DrawState(app, clock.Paused);
      DrawEvents(app, events);
      DrawText(app, events);
      Tick(app, clock);
      int key = ReadKey(app);
      // The moment of the key, before anything else is drawn or asked.
      const TimeStamp now = ComposeTimeStamp(ClockNow(app, clock));
      const bool extended = key == keys::Extended;
      if (extended) key = ReadKey(app);

      if (extended) {
        if (key == keys::ShiftTab) {
          // Shift-Tab wraps from the first subject to the last, and Tab from the last to the
          // first.
          subject = Previous(subject) ? Previous(subject) : Last(model.Subjects);
        } else if (key == keys::F2) {
          // The event keeps the time of the F2 press, not the time of the choice in the picker.
          if (const CatalogEntry* code = PickCodeFromKey(app, "")) Capture(app, now, *code, *subject, events);
          HideCursor(app);
        }
      } else if (key == keys::Esc) {
        break;
      } else if (key == keys::Tab) {
        subject = Next(subject) ? Next(subject) : First(model.Subjects);
      } else if (key == keys::Backspace) {
        if (!events.empty()) {
          // Backspace removes only records made in this session, newest first.
          DeleteRecord(model, model.Transcript, events.back());
          events.pop_back();
        }
      } else if (key == keys::Enter) {
        EditLastText(app, events);
      } else if (key == ' ') {
        // Pausing and resuming both freeze the shown value as the new start and restart the count.
        // A clock paused at 00:10:00.00 therefore counts on from 00:10:00.00.
        clock.Start = ClockNow(app, clock);
        clock.StartedAt = app.Timer.NowHundredths();
        clock.Paused = !clock.Paused;
      } else if (const CatalogEntry* code = CodeOfKey(app, key)) {
        Capture(app, now, *code, *subject, events);
      }
    }
    // The final value is stored in the model while the clock is still in scope.
    Tick(app, clock);
  }
  RestoreScreen(app, snapshot);
  ShowObservationClock(app);
  // Every record is unhidden before the panel is shown at its end.
  SetAllHidden(model.Transcript, false);
  RefreshTranscriptPanelToEnd(app);
}

}  // namespace valdo
