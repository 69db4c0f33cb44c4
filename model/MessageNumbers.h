#pragma once
// The numbered messages: one row per message with its name, its number and
// its text (UTF-8). Code names a message as MessageNumber::Name; the texts
// that MessageText shows are read from the same rows, so a name cannot exist
// without its text. The numbers are the ones the user sees and reports.
#include <string_view>

#define VALDO_MESSAGES(Row) \
  /* Graphics results (a chart's font) */ \
  Row(GraphicsNotInstalled,     -1, "Interface gráfico no instalado") \
  Row(GraphicsCardNotFound,     -2, "Tarjeta gráfica no detectada") \
  Row(CardDefinitionNotFound,   -3, "Fichero de definición de tarjeta no encontrado") \
  Row(CardDefinitionInvalid,    -4, "Fichero de definición de tarjeta no válido") \
  Row(NoGraphicsMemory,         -5, "No hay memoria para entrar en modo gráfico") \
  Row(FontFileNotFound,         -8, "Fichero de fuentes no encontrado") \
  Row(NoFontMemory,             -9, "No hay memoria para cargar las fuentes") \
  Row(GraphicsModeInvalid,     -10, "Modo gráfico no válido para la tarjeta instalada") \
  Row(GraphicsError,           -11, "Error de gráficos") \
  Row(GraphicsIoError,         -12, "Error de E/S en gráficos") \
  Row(FontFileInvalid,         -13, "Fichero de fuentes no válido") \
  Row(FontNumberInvalid,       -14, "Número de fuente no válido") \
  /* File errors (platform/Directory.h FileErrorNumber gives these numbers) */ \
  Row(FileNotFound,              2, "Fichero no encontrado") \
  Row(PathNotFound,              3, "Trayectoria no encontrada") \
  Row(TooManyOpenFiles,          4, "Demasiados ficheros abiertos") \
  Row(FileAccessDenied,          5, "Acceso a fichero denegado") \
  Row(FileAccessCodeInvalid,    12, "Código de acceso a fichero no válido") \
  Row(DriveInvalid,             15, "Unidad no válida") \
  Row(DiskReadError,           100, "Error de lectura de disco") \
  Row(DiskWriteError,          101, "Error de escritura en disco") \
  Row(DiskWriteProtected,      150, "Disco protegido contra escritura") \
  Row(DriveUnknown,            151, "Unidad desconocida") \
  Row(DriveNotReady,           152, "Unidad no preparada") \
  Row(DiskSeekError,           156, "Error de búsqueda en disco") \
  Row(SectorNotFound,          158, "Sector no encontrado") \
  /* The program's own messages */ \
  Row(KeyExists,               300, "ERROR: Clave ya existente") \
  Row(NoSubjects,              301, "No hay sujetos introducidos") \
  Row(NoCodes,                 302, "No hay códigos introducidos") \
  Row(NoRecords,               303, "No hay transcripciones introducidas") \
  Row(EmptyCodesOrSubjects,    304, "La lista de códigos o sujetos está vacía") \
  Row(DeleteCodeQuestion,      305, "¿Eliminar el código seleccionado? (S/N)") \
  Row(CodeInUse,               306, "Atención !! Código usado en la transcripción") \
  Row(SubjectInUse,            307, "Atención !! Sujeto usado en la transcripción o grupo") \
  Row(DeleteSubjectQuestion,   308, "¿Eliminar el sujeto seleccionado? (S/N)") \
  Row(DeleteRecordQuestion,    309, "¿Eliminar el registro de transcripción seleccionado? (S/N)") \
  Row(ClockRunning,            310, "TIEMPO EN MARCHA  <ESC> Abandona  <otra> Detiene") \
  Row(RestartClock,            311, "Atención !! Para volver a poner el tiempo en marcha") \
  Row(ReplaceFile,             315, "Fichero existente. ¿Reemplazar? (S/N)") \
  Row(NotTranscriptionFile,    320, "El fichero no contiene una transcripción hecha por este programa") \
  /* {} stands for the transcription file's name */ \
  Row(SaveNamedTranscriptionQuestion, 321, "El fichero {} ha sido modificado. ¿Quiere grabarlo? (S/N)") \
  Row(StatisticsProgress,      323, "Generando tablas estadísticas. Espere") \
  Row(ChooseCode,              324, "Seleccione un código") \
  Row(ChooseSubject,           325, "Seleccione un sujeto") \
  Row(ChooseOtherCode,         326, "Seleccione otro código") \
  Row(ChooseOtherSubject,      327, "Seleccione otro sujeto") \
  Row(PrintingCodeList,        328, "Mandando códigos a impresora") \
  Row(PrintingSubjectList,     329, "Mandando sujetos a impresora") \
  Row(PrintingTranscriptionSheet, 330, "Mandando hoja de transcripción a impresora") \
  Row(PrintingFrequencyTable,  331, "Mandando tabla de frecuencias a impresora") \
  Row(PrintingStatisticsTable, 332, "Mandando tabla de estadísticas a impresora") \
  Row(PrintingTimeTable,       333, "Mandando tabla de tiempos a impresora") \
  Row(NoMemory,                334, "No hay memoria suficiente para trabajar con seguridad") \
  Row(SaveTranscriptionQuestion, 335, "El fichero de transcripciones ha sido modificado. Quiere grabarlo? (S/N)") \
  Row(EmptyObservation,        336, "Imposible hacer particiones. Observación vacía") \
  Row(NoPartitions,            337, "No hay particiones hechas") \
  Row(DeletePartitionQuestion, 338, "Borrar el registro de partición seleccionado (S/N)") \
  Row(SamePartitionQuestion,   339, "Ya existe una partición igual. Dar de alta? (S/N)") \
  Row(SavePartitionsQuestion,  340, "El fichero de particiones ha sido modificado. Quiere grabarlo? (S/N)") \
  Row(NotPartitionFile,        341, "El fichero no contiene una partición hecha por este programa") \
  Row(LabelFrequenciesProgress, 343, "Generando frecuencias para etiquetas. Espere") \
  Row(PrintingPartitions,      345, "Mandando particiones a impresora") \
  Row(HelpFileMissing,         354, "Fichero de ayuda VALDO.HLP no encontrado") \
  Row(NoHelpForTopic,          355, "No hay ayuda disponible para el concepto requerido") \
  Row(NoSubjectRecords,        356, "No hay registros de transcripción para el sujeto seleccionado") \
  Row(TooFewDataForStudent,    360, "No hay suficientes datos para calcular la t de Student") \
  Row(FirstSampleProgress,     361, "Procesando datos de la primera muestra") \
  Row(SecondSampleProgress,    362, "Procesando datos de la segunda muestra") \
  Row(StudentProgress,         363, "Calculando t de Student") \
  Row(SampleSubjectCountsDiffer, 364, "El número de sujetos de las muestras no coincide") \
  Row(PrintingStudent,         366, "Mandando t de Student a impresora") \
  Row(StudentNegativeRoot,     368, "Raíz negativa calculando la t de Student") \
  Row(EnterInterval,           369, "Introduzca el intervalo de tiempo a considerar") \
  Row(CodeNotUsed,             370, "Error: Alguno de los códigos introducidos no fue usado en la transcripción") \
  Row(ZeroDenominator,         371, "Error: Denominador=0   (c+d=0)") \
  Row(ComputingCellA,          372, "Calculando a") \
  Row(ComputingCellB,          373, "Calculando b") \
  Row(ComputingCellC,          374, "Calculando c") \
  Row(ComputingCellD,          375, "Calculando d") \
  Row(PrintingReliability,     376, "Mandando fiabilidad interjueces a impresora") \
  Row(PrintingPhi,             377, "Mandando coeficiente de correlación PHI a impresora") \
  Row(OptimalIntervalProgress, 378, "Calculando el intervalo óptimo de tiempo") \
  Row(ConfirmInterval,         379, "Confirme o modifique el intervalo de tiempo") \
  Row(ReliabilityProgress,     380, "Calculando la fiabilidad interjueces") \
  Row(PrintingKappa,           384, "Mandando índice Kappa a impresora") \
  Row(KappaProgress,           385, "Calculando índice Kappa") \
  Row(StudentTableMissing,     386, "No he podido encontrar el fichero con la tabla de Student") \
  Row(StudentTableDamaged,     387, "Fichero de la tabla de Student no correcto") \
  Row(PrintingMeanLength,      388, "Mandando longitud media de enunciados a impresora") \
  Row(UnknownGroupMember,      389, "Grupo con componentes inexistentes") \
  Row(GroupInGroup,            390, "Un grupo no puede ser miembro de otro grupo") \
  Row(GeneratedRecord,         391, "No se pueden modificar registros generados automaticamente") \
  /* Refused as a partition text or label: the partition file reader would */ \
  /* take such a text line for the end of the list */ \
  Row(ReservedPartitionText,   392, "#{Fin Lista}# no puede ser partición ni etiqueta") \
  Row(ReadInPartQuestion,      393, "No se leyó todo el fichero: grabar encima perderá el resto. ¿Grabar? (S/N)") \
  /* An empty column of the PHI table leaves PHI undefined */ \
  Row(EmptyPhiColumn,          394, "Error: Denominador=0   (a+c=0 o b+d=0)") \
  /* A file the program creates never replaces one it reads (platform/FileIo.h) */ \
  Row(OutputIsInput,           400, "El fichero de salida es uno de los ficheros en uso") \
  /* {} stands for the number of pages */ \
  Row(PrintCancelled,          401, "Impresión cancelada. Páginas enviadas: {}") \
  /* Any system error without a number of its own (platform/Directory.h) */ \
  Row(OtherSystemError,        402, "Error del sistema en la operación de fichero") \
  /* A result's CSV table written beside the study: the text, then the name */ \
  Row(CsvTableWritten,         420, "Tabla CSV grabada en ") \
  Row(Utf8FileRead,            430, "Fichero en UTF-8: leído en código 437, y así se grabará") \
  /* Why a key typed in a form is refused */ \
  Row(CodeNotFound,            440, "Código inexistente. Tab muestra la lista de códigos") \
  Row(SubjectNotFound,         441, "Sujeto inexistente. Tab muestra la lista de sujetos") \
  Row(FirstPairMissing,        442, "El primer código y el primer sujeto son obligatorios") \
  Row(BlankKey,                443, "La clave no puede quedar en blanco") \
  Row(NoSequenceEvents,        460, "No hay sucesos codificados para el análisis secuencial") \
  Row(PrintingSequential,      461, "Mandando análisis secuencial a impresora")

namespace valdo {

// The numbers by name. Plain ints: a file error's number comes from the
// system as a number, and both kinds go to the same message box.
namespace MessageNumber {
#define VALDO_MESSAGE_NAME(Name, Number, Utf8Text) inline constexpr int Name = Number;
VALDO_MESSAGES(VALDO_MESSAGE_NAME)
#undef VALDO_MESSAGE_NAME
}  // namespace MessageNumber

struct NumberedMessage {
  int Number;
  std::string_view Name;
  std::string_view Utf8Text;
};

inline constexpr NumberedMessage MessageTable[] = {
#define VALDO_MESSAGE_ROW(Name, Number, Utf8Text) {Number, #Name, Utf8Text},
    VALDO_MESSAGES(VALDO_MESSAGE_ROW)
#undef VALDO_MESSAGE_ROW
};

}  // namespace valdo

#undef VALDO_MESSAGES
