#include "converter/Converter.h"

#include <new>

#include "converter/Version1File.h"
#include "formats/FileMarkers.h"
#include "formats/TranscriptionFile.h"
#include "platform/FileIo.h"

namespace valdo {

namespace {

// Reads the input into the model; false (with the reason on the console) when
// there is nothing to write.
bool ReadInput(const std::string& path, Model& model, std::ostream& console) {
  InputFile file;
  if (file.Open(path) != 0) {
    console << "\nError de apertura de fichero original\n";
    return false;
  }
  Version1Reading reading = ReadVersion1(file, model, console);
  if (reading.Error != 0) {
    // A read that failed part way would write a shortened copy as if whole.
    console << "\nError de lectura de fichero original\n";
    return false;
  }
  if (!reading.Recognised) {
    console << "\nEl fichero origen no fue generado con VALDOMERICUS v1.x\n";
    return false;
  }
  if (reading.MemoryShort) console << "No hay memoria suficiente para trabajar con tranquilidad\n";
  return true;
}

// False (with the reason on the console) when the output is not in place.
bool WriteOutput(const std::string& path, const Model& model, std::ostream& console) {
  SafeSave file;
  if (file.Create(path) != 0) {
    console << "Error abriendo el fichero destino\n";
    return false;
  }
  TextSink out(file);
  out.Line(SignatureLine);
  out.Line(TranscriptionKindLine);
  console << " Codigos." << std::flush;
  WriteCatalogSection(out, model.Codes);
  console << " Sujetos." << std::flush;
  WriteCatalogSection(out, model.Subjects);
  console << " Transcripcion." << std::flush;
  for (const TranscriptRecord* record = First(model.Transcript); record != nullptr; record = Next(record)) {
    WriteRecordLine(out, *record);
  }
  out.Line(ListEndLine);
  WriteClockLine(out, model.ObservationClock);
  // The output is in place only when every byte reached the disk; otherwise
  // a file of that name is as it was.
  if (file.Commit() == 0) return true;
  console << "\nError escribiendo el fichero destino\n";
  return false;
}

}  // namespace

int RunConverter(const std::vector<std::string>& arguments, std::ostream& console, MemoryGauge& memory) {
  console << "Utilidad de conversion de ficheros de VALDOMERICUS v1.x a VALDOMERICUS v2.x\n"
          << SignatureLine << "\n\n";
  if (arguments.size() != 2) {
    console << "Numero inadecuado de argumentos\n"
            << " La sintaxis es:  cnv1to2 fichero_entrada fichero_salida \n";
    return ConverterUsageStatus;
  }
  console << "Leyendo fichero origen" << std::flush;
  Model model;
  model.Memory.Gauge = &memory;
  int status = ConverterFileStatus;
  try {
    if (ReadInput(arguments[0], model, console)) {
      console << "\nEscribiendo fichero destino" << std::flush;
      if (WriteOutput(arguments[1], model, console)) status = 0;
    }
  } catch (const std::bad_alloc&) {
    // Memory ran out outside the lists (a read or write buffer): nothing is
    // written.
    console << "\nNo hay memoria suficiente para trabajar con tranquilidad\n";
  }
  console << std::flush;
  return status;
}

}  // namespace valdo
