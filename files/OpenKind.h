#pragma once
// What the file chosen in the open dialog is for. The numbers are the
// dialog's kinds as the help and the tests name them.
namespace valdo {

enum class OpenKind {
  OpenTranscription = 1,  // Abrir..: the file becomes the study
  LoadCodes = 2,          // Cargar of the codes: its codes are added
  LoadSubjects = 3,       // Cargar of the subjects: its subjects are added
  OpenPartitions = 4,     // Abrir.. of the partitions
  FirstSample = 5,        // Student's t: loaded as the study
  SecondSample = 6,       // Student's t: loaded as the study
  FirstJudge = 7,         // reliability: loaded as the study
  SecondJudge = 8,        // reliability: only named, read line by line later
  LoadRecords = 9,        // Cargar of the transcription: its records are added
  FirstKappaFile = 10,    // Kappa: loaded as the study
  SecondKappaFile = 11,   // Kappa: only named, read line by line later
};

}  // namespace valdo
