#include "model/Messages.h"

#include <map>

#include "platform/CodePage.h"

namespace valdo {

namespace {

// The range of the file operations' error numbers.
constexpr int FirstFileError = 2;
constexpr int LastFileError = 158;

const std::map<int, std::string>& Catalogue() {
  static const std::map<int, std::string> texts = [] {
    const std::map<int, const char*> utf8 = {
        {-1, "Interface gráfico no instalado"},
        {-2, "Tarjeta gráfica no detectada"},
        {-3, "Fichero de definición de tarjeta no encontrado"},
        {-4, "Fichero de definición de tarjeta no válido"},
        {-5, "No hay memoria para entrar en modo gráfico"},
        {-8, "Fichero de fuentes no encontrado"},
        {-9, "No hay memoria para cargar las fuentes"},
        {-10, "Modo gráfico no válido para la tarjeta instalada"},
        {-11, "Error de gráficos"},
        {-12, "Error de E/S en gráficos"},
        {-13, "Fichero de fuentes no válido"},
        {-14, "Número de fuente no válido"},
        {2, "Fichero no encontrado"},
        {3, "Trayectoria no encontrada"},
        {4, "Demasiados ficheros abiertos"},
        {5, "Acceso a fichero denegado"},
        {12, "Código de acceso a fichero no válido"},
        {15, "Unidad no válida"},
        {100, "Error de lectura de disco"},
        {101, "Error de escritura en disco"},
        {150, "Disco protegido contra escritura"},
        {151, "Unidad desconocida"},
        {152, "Unidad no preparada"},
        {156, "Error de búsqueda en disco"},
        {158, "Sector no encontrado"},
        {300, "ERROR: Clave ya existente"},
        {301, "No hay sujetos introducidos"},
        {302, "No hay códigos introducidos"},
        {303, "No hay transcripciones introducidas"},
        {304, "La lista de códigos o sujetos está vacía"},
        {305, "¿Eliminar el código seleccionado? (S/N)"},
        {306, "Atención !! Código usado en la transcripción"},
        {307, "Atención !! Sujeto usado en la transcripción o grupo"},
        {308, "¿Eliminar el sujeto seleccionado? (S/N)"},
        {309, "¿Eliminar el registro de transcripción seleccionado? (S/N)"},
        {310, "TIEMPO EN MARCHA  <ESC> Abandona  <otra> Detiene"},
        {311, "Atención !! Para volver a poner el tiempo en marcha"},
        {315, "Fichero existente. ¿Reemplazar? (S/N)"},
        {320, "El fichero no contiene una transcripción hecha por este programa"},
        {323, "Generando tablas estadísticas. Espere"},
        {324, "Seleccione un código"},
        {325, "Seleccione un sujeto"},
        {326, "Seleccione otro código"},
        {327, "Seleccione otro sujeto"},
        {328, "Mandando códigos a impresora"},
        {329, "Mandando sujetos a impresora"},
        {330, "Mandando hoja de transcripción a impresora"},
        {331, "Mandando tabla de frecuencias a impresora"},
        {332, "Mandando tabla de estadísticas a impresora"},
        {333, "Mandando tabla de tiempos a impresora"},
        {334, "No hay memoria suficiente para trabajar con seguridad"},
        {335, "El fichero de transcripciones ha sido modificado. Quiere grabarlo? (S/N)"},
        {336, "Imposible hacer particiones. Observación vacía"},
        {337, "No hay particiones hechas"},
        {338, "Borrar el registro de partición seleccionado (S/N)"},
        {339, "Ya existe una partición igual. Dar de alta? (S/N)"},
        {340, "El fichero de particiones ha sido modificado. Quiere grabarlo? (S/N)"},
        {341, "El fichero no contiene una partición hecha por este programa"},
        {343, "Generando frecuencias para etiquetas. Espere"},
        {345, "Mandando particiones a impresora"},
        {354, "Fichero de ayuda VALDO.HLP no encontrado"},
        {355, "No hay ayuda disponible para el concepto requerido"},
        {356, "No hay registros de transcripción para el sujeto seleccionado"},
        {360, "No hay suficientes datos para calcular la t de Student"},
        {361, "Procesando datos de la primera muestra"},
        {362, "Procesando datos de la segunda muestra"},
        {363, "Calculando t de Student"},
        {364, "El número de sujetos de las muestras no coincide"},
        {366, "Mandando t de Student a impresora"},
        {368, "Raíz negativa calculando la t de Student"},
        {369, "Introduzca el intervalo de tiempo a considerar"},
        {370, "Error: Alguno de los códigos introducidos no fue usado en la transcripción"},
        {371, "Error: Denominador=0   (c+d=0)"},
        {372, "Calculando a"},
        {373, "Calculando b"},
        {374, "Calculando c"},
        {375, "Calculando d"},
        {376, "Mandando fiabilidad interjueces a impresora"},
        {377, "Mandando coeficiente de correlación PHI a impresora"},
        {378, "Calculando el intervalo óptimo de tiempo"},
        {379, "Confirme o modifique el intervalo de tiempo"},
        {380, "Calculando la fiabilidad interjueces"},
        {384, "Mandando índice Kappa a impresora"},
        {385, "Calculando índice Kappa"},
        {386, "No he podido encontrar el fichero con la tabla de Student"},
        {387, "Fichero de la tabla de Student no correcto"},
        {388, "Mandando longitud media de enunciados a impresora"},
        {389, "Grupo con componentes inexistentes"},
        {390, "Un grupo no puede ser miembro de otro grupo"},
        {391, "No se pueden modificar registros generados automaticamente"},
        {392, "#{Fin Lista}# no puede ser partición ni etiqueta"},
        {393, "No se leyó todo el fichero: grabar encima perderá el resto. ¿Grabar? (S/N)"},
    };
    std::map<int, std::string> converted;
    for (const auto& [number, text] : utf8) converted.emplace(number, Cp437FromUtf8(text));
    return converted;
  }();
  return texts;
}

}  // namespace

std::string MessageText(int number, std::string_view transcriptionFileName) {
  if (number == 321) {
    // The answer keys "(S/N)" must stay on screen, so the name gives way.
    const std::string head = "El fichero ";
    const std::string tail = " ha sido modificado. ¿Quiere grabarlo? (S/N)"_cp;
    const std::size_t room = MessageLimit - head.size() - tail.size();
    std::string name(transcriptionFileName);
    if (name.size() > room) {
      constexpr std::string_view Dots = "...";
      const std::size_t kept = room - Dots.size();
      const std::size_t front = kept / 2;
      name = name.substr(0, front) + std::string(Dots) + name.substr(name.size() - (kept - front));
    }
    return head + name + tail;
  }
  const auto& catalogue = Catalogue();
  auto found = catalogue.find(number);
  if (found != catalogue.end()) return found->second;
  // A file operation's error without a text of its own still shows its number.
  if (number >= FirstFileError && number <= LastFileError)
    return "Error de fichero número "_cp + std::to_string(number);
  return "Error general de proceso. Llámenos: "_cp + std::string(SupportContact);
}

}  // namespace valdo
