/*
 * Holds the program's menu table and pull-down list as function-local statics built on the first
 * call, and finds rows in them. A row's place in the table matters: within its pull-down, rows
 * count from 1 in table order, and both the built bars and RowAt follow that order. A sub-menu
 * opener has no command and names its sub-menu in Opens, which OpenerOf looks up.
 */
#include "app/MenuTable.h"

#include "analysis/windows/JudgeWindows.h"
#include "analysis/windows/ObservationGrouping.h"
#include "analysis/windows/PartitionEditor.h"
#include "analysis/windows/PartitionWindows.h"
#include "analysis/windows/PhiWindow.h"
#include "analysis/windows/SequentialWindow.h"
#include "analysis/windows/StatisticsWindows.h"
#include "analysis/windows/TimeCommands.h"
#include "app/Shell.h"
#include "charts/windows/ChartWindows.h"
#include "editing/CatalogEditor.h"
#include "editing/ContinuousCapture.h"
#include "editing/InteractionMatrixCommands.h"
#include "editing/RealTimeCapture.h"
#include "editing/RecordEditor.h"
#include "editing/TimeDialog.h"
#include "files/FileCommands.h"

namespace valdo {

const MenuTable& Menus() {
  // The exit command that offers the file commands' own saves.
  void (*const exitProgram)(Application&) = ExitProgram;
  using enum MainMenu;
  using enum SubMenu;
  // The help topics number each pull-down's items in the same order as its rows. For example,
  // Salir is the fifth Files row and has topic M:1:5, with the main pull-downs' menu numbers
  // matching the MainMenu values.
  static const MenuTable table{
      {Files, " Abrir..        ", {'M', 1, 1}, OpenTranscriptionCommand, {}},
      {Files, " Nuevo          ", {'M', 1, 2}, NewTranscription, {}},
      {Files, " Grabar         ", {'M', 1, 3}, SaveTranscriptionCommand, {}},
      {Files, " Grabar como..  ", {'M', 1, 4}, SaveTranscriptionAsCommand, {}},
      {Files, " Salir          ", {'M', 1, 5}, exitProgram, {}},

      {Windows, " Codigos       ► ", {'M', 2, 1}, {}, Codes},
      {Windows, " Sujetos       ► ", {'M', 2, 2}, {}, Subjects},
      {Windows, " Transcripción ► ", {'M', 2, 3}, {}, Transcription},

      {Others, " Estadísticas       ► ", {'M', 3, 1}, {}, Statistics},
      {Others, " Gráficos sujetos   ► ", {'M', 3, 2}, {}, SubjectCharts},
      {Others, " Gráficos códigos   ► ", {'M', 3, 3}, {}, CodeCharts},
      {Others, " Tiempos y patrones ► ", {'M', 3, 4}, {}, Times},
      {Others, " Particiones        ► ", {'M', 3, 5}, {}, Partitions},
      {Others, " Observaciones      ► ", {'M', 3, 6}, {}, Observations},

      {System, " Sobre VALDOMERICUS ", {'M', 4, 1}, ShowAbout, {}},

      {Codes, " Nuevo     ", {'C', 1, 1}, NewCode, {}},
      {Codes, " Modificar ", {'C', 1, 2}, ModifyCode, {}},
      {Codes, " Borrar    ", {'C', 1, 3}, DeleteCode, {}},
      {Codes, " Cargar    ", {'C', 1, 4}, LoadCodesCommand, {}},

      {Subjects, " Nuevo     ", {'S', 1, 1}, NewSubject, {}},
      {Subjects, " Modificar ", {'S', 1, 2}, ModifySubject, {}},
      {Subjects, " Borrar    ", {'S', 1, 3}, DeleteSubject, {}},
      {Subjects, " Cargar    ", {'S', 1, 4}, LoadSubjectsCommand, {}},

      {Transcription, " Empezar          ", {'T', 1, 1}, RealTimeTranscription, {}},
      {Transcription, " Set Time         ", {'T', 1, 2}, SetStartTime, {}},
      {Transcription, " Ver/Modificar    ", {'T', 1, 3}, ModifyRecord, {}},
      {Transcription, " Borrar           ", {'T', 1, 4}, DeleteRecordCommand, {}},
      {Transcription, " Añadir           ", {'T', 1, 5}, AddRecord, {}},
      {Transcription, " Cargar           ", {'T', 1, 6}, LoadRecordsCommand, {}},
      {Transcription, " Captura continua ", {'T', 1, 7}, ContinuousCapture, {}},

      {Statistics, " Análisis de Frecuencias              ", {'E', 1, 1}, ShowFrequencyAnalysis, {}},
      {Statistics, " Análisis Estadístico                 ", {'E', 1, 2}, ShowCodeStatistics, {}},
      {Statistics, " Exportar Frecuencias Hoja de Cálculo ", {'E', 1, 3}, ExportFrequencies, {}},
      {Statistics, " t de Student Muestras Independientes ", {'E', 1, 4}, ShowIndependentT, {}},
      {Statistics, " t de Student Muestras Dependientes   ", {'E', 1, 5}, ShowDependentT, {}},
      {Statistics, " Fiabilidad InterJueces               ", {'E', 1, 6}, ShowReliability, {}},
      {Statistics, " Coeficiente de correlación PHI       ", {'E', 1, 7}, ShowPhi, {}},
      {Statistics, " Indice Kappa                         ", {'E', 1, 8}, ShowKappa, {}},
      // The separator: a row that does nothing when chosen.
      {Statistics, " ──────────────────────────────────── ", {'E', 1, 9}, {}, {}},
      {Statistics, " Crear matriz de interaccion          ", {'E', 1, 10}, CreateInteractionMatrix, {}},
      {Statistics, " Borrar matriz de interaccion         ", {'E', 1, 11}, DeleteInteractionMatrix, {}},

      // Both chart sub-menus share the chart topics.
      {SubjectCharts, " De Barras ", {'G', 1, 1}, ShowSubjectBarChart, {}},
      {SubjectCharts, " Circular  ", {'G', 1, 2}, ShowSubjectPieChart, {}},
      {CodeCharts, " De Barras ", {'G', 1, 1}, ShowCodeBarChart, {}},
      {CodeCharts, " Circular  ", {'G', 1, 2}, ShowCodePieChart, {}},

      {Times, " Tiempos Para Un Código              ", {'I', 1, 1}, OneCodeTimesCommand, {}},
      {Times, " Diferencias Para Dos Códigos        ", {'I', 1, 2}, TwoCodeDifferencesCommand, {}},
      {Times, " Diferencias Para Dos Códigos. Orden ", {'I', 1, 3}, OrderedTwoCodeDifferencesCommand, {}},
      {Times, " Buscar Patrones                     ", {'I', 1, 4}, PatternSearchCommand, {}},
      {Times, " Análisis secuencial                 ", {'I', 1, 5}, ShowSequentialAnalysis, {}},

      {Partitions, " Abrir..       ", {'Q', 1, 1}, OpenPartitionsCommand, {}},
      {Partitions, " Nuevo         ", {'Q', 1, 2}, NewPartitions, {}},
      {Partitions, " Grabar        ", {'Q', 1, 3}, SavePartitionsCommand, {}},
      {Partitions, " Grabar Como.. ", {'Q', 1, 4}, SavePartitionsAsCommand, {}},
      {Partitions, " Añadir        ", {'Q', 1, 5}, CutPartitions, {}},
      {Partitions, " Ver/Modificar ", {'Q', 1, 6}, ModifyPartition, {}},
      {Partitions, " Borrar        ", {'Q', 1, 7}, DeletePartitionCommand, {}},

      {Observations, " Agrupar Observaciones        ", {'O', 1, 1}, GroupObservations, {}},
      {Observations, " Estadística Etiquetas        ", {'O', 1, 2}, ShowLabelStatistics, {}},
      {Observations, " Estadística Particiones      ", {'O', 1, 3}, ShowPartitionStatistics, {}},
      {Observations, " Longitud media de enunciados ", {'O', 1, 4}, ShowMeanLength, {}},
  };
  // Every call returns the same table object, so row indexes found with RowAt stay valid between
  // calls.
  return table;
}

const std::vector<PullDown>& PullDowns() {
  using enum MainMenu;
  using enum SubMenu;
  // The first four entries are the main bar's pull-downs, placed on row 1 at their titles'
  // columns. Each sub-menu stands one column right of its parent's title, on row 2 plus its
  // opener's item number. So Codes, opened by Windows item 1, sits at column 15, row 3.
  static const std::vector<PullDown> pullDowns{
      {Files, " Ficheros ", 4, 1},
      {Windows, " Ventanas ", 14, 1},
      {Others, " Otros ", 24, 1},
      {System, " ≡ ", 1, 1},
      {Codes, " Codigos       ► ", 15, 3},
      {Subjects, " Sujetos       ► ", 15, 4},
      {Transcription, " Trascripción  ► ", 15, 5},
      {Statistics, " Estadísticas       ► ", 25, 3},
      {SubjectCharts, " Gráficos sujetos   ► ", 25, 4},
      {CodeCharts, " Gráficos codigos   ► ", 25, 5},
      {Times, " Tiempos            ► ", 25, 6},
      {Partitions, " Particiones        ► ", 25, 7},
      {Observations, " Observaciones      ► ", 25, 8},
  };
  return pullDowns;
}

// Counts only the rows of the given pull-down, from 1, and returns the table index of the item-th
// one. For Files item 5 that is index 4, Salir. An item of 0 or less, one past the last row, or a
// pull-down with no rows gives nullopt.
std::optional<std::size_t> RowAt(const MenuTable& table, const MenuId& menu, int item) {
  int shown = 0;
  for (std::size_t row = 0; row < table.size(); ++row)
    if (table[row].Menu == menu && ++shown == item) return row;
  return std::nullopt;
}

// Scans in table order and returns the first row whose Opens holds this sub-menu. An empty Opens
// never compares equal, so command rows are passed over.
std::optional<std::size_t> OpenerOf(const MenuTable& table, SubMenu subMenu) {
  for (std::size_t row = 0; row < table.size(); ++row)
    if (table[row].Opens == subMenu) return row;
  return std::nullopt;
}

}  // namespace valdo
