#pragma once
// AskInterval: the time dialog in its interval form on the analysis
// interval. The observation clock lends its four fields to the dialog and is
// given back as it was, with the transcription's modified mark.
namespace valdo {

struct Application;

// Shows the message and lets the user edit app.TimeInterval; Esc keeps it.
void AskInterval(Application& app, int message);

}  // namespace valdo
