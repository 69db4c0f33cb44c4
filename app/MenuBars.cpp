#include <initializer_list>
#include <string>

#include "session/Application.h"
#include "app/Shell.h"
#include "platform/CodePage.h"

namespace valdo {

namespace {

void Define(MenuBar& bar, int menu, const char* title, int column, int row,
            std::initializer_list<std::string> items) {
  AddMenu(bar, menu, Cp437FromUtf8(title), static_cast<int>(items.size()), column, row);
  for (const std::string& item : items) AddMenuItem(bar, menu, Cp437FromUtf8(item));
}

MenuBar& Bar(Application& app, SubMenu subMenu) {
  return app.SubMenuBars[static_cast<std::size_t>(subMenu)];
}

}  // namespace

void BuildMenuBars(Application& app) {
  MenuBar& main = app.MainMenuBar;
  main = MenuBar{};
  Define(main, 1, " Ficheros ", 4, 1,
         {" Abrir..        ", " Nuevo          ", " Grabar         ", " Grabar como..  ",
          " Salir          "});
  Define(main, 2, " Ventanas ", 14, 1,
         {" Codigos       ► ", " Sujetos       ► ", " Transcripción ► "});
  Define(main, 3, " Otros ", 24, 1,
         {" Estadísticas       ► ", " Gráficos sujetos   ► ", " Gráficos códigos   ► ",
          " Tiempos y patrones ► ", " Particiones        ► ", " Observaciones      ► "});
  Define(main, 4, " ≡ ", 1, 1, {" Sobre VALDOMERICUS "});

  for (MenuBar& bar : app.SubMenuBars) bar = MenuBar{};
  Define(Bar(app, SubMenu::Codes), 1, " Codigos       ► ", 15, 3,
         {" Nuevo     ", " Modificar ", " Borrar    ", " Cargar    "});
  Define(Bar(app, SubMenu::Subjects), 1, " Sujetos       ► ", 15, 4,
         {" Nuevo     ", " Modificar ", " Borrar    ", " Cargar    "});
  Define(Bar(app, SubMenu::Transcription), 1, " Trascripción  ► ", 15, 5,
         {" Empezar       ", " Set Time      ", " Ver/Modificar ", " Borrar        ",
          " Añadir        ", " Cargar        "});
  std::string separator = " ";
  for (int i = 0; i < 36; ++i) separator += "─";
  separator += " ";
  Define(Bar(app, SubMenu::Statistics), 1, " Estadísticas       ► ", 25, 3,
         {" Análisis de Frecuencias              ", " Análisis Estadístico                 ",
          " Exportar Frecuencias Hoja de Cálculo ", " t de Student Muestras Independientes ",
          " t de Student Muestras Dependientes   ", " Fiabilidad InterJueces               ",
          " Coeficiente de correlación PHI       ", " Indice Kappa                         ",
          separator, " Crear matriz de interaccion          ",
          " Borrar matriz de interaccion         "});
  Define(Bar(app, SubMenu::SubjectCharts), 1, " Gráficos sujetos   ► ", 25, 4,
         {" De Barras ", " Circular  "});
  Define(Bar(app, SubMenu::CodeCharts), 1, " Gráficos codigos   ► ", 25, 5,
         {" De Barras ", " Circular  "});
  Define(Bar(app, SubMenu::Times), 1, " Tiempos            ► ", 25, 6,
         {" Tiempos Para Un Código              ", " Diferencias Para Dos Códigos        ",
          " Diferencias Para Dos Códigos. Orden ", " Buscar Patrones                     "});
  Define(Bar(app, SubMenu::Partitions), 1, " Particiones        ► ", 25, 7,
         {" Abrir..       ", " Nuevo         ", " Grabar        ", " Grabar Como.. ",
          " Añadir        ", " Ver/Modificar ", " Borrar        "});
  Define(Bar(app, SubMenu::Observations), 1, " Observaciones      ► ", 25, 8,
         {" Agrupar Observaciones        ", " Estadística Etiquetas        ",
          " Estadística Particiones      ", " Longitud media de enunciados "});
}

}  // namespace valdo
