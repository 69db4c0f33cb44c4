#pragma once
// Agrupar Observaciones: the records of one subject, browsed on their own.
namespace valdo {

struct Application;

// Asks for a subject, hides every record that names it in none of its
// three subject cells and lets the user browse the rest. The records stay
// hidden as they are until the next command lists the transcript.
void GroupObservations(Application& app);

}  // namespace valdo
