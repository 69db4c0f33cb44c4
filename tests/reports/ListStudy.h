#pragma once
// A small study that walks the list reports through their edge cases: wrapped
// descriptions across the catalogue listing's page break, empty texts,
// hidden records, observations at the wrap widths, partitions whose text or
// label takes several lines, and an entry that crosses a full page.
#include <string>

#include "model/Model.h"
#include "platform/CodePage.h"

namespace valdo::test {

inline void AddRecord(Model& model, const std::string& time, const std::string& code1, const std::string& subject1,
                      const std::string& observation, bool hidden = false) {
  RecordValue value;
  value.Time = time;
  value.Pairs[0].Code = code1;
  value.Pairs[0].Subject = subject1;
  value.Observation = observation;
  TranscriptRecord* record = InsertRecord(model, model.Transcript, value, MemoryCheck::None);
  if (hidden) SetHidden(*record, true);
}

inline std::string Counted(int n) {
  std::string text = std::to_string(n);
  return std::string(3 - text.size(), '0') + text;
}

inline Model ListStudy() {
  Model model;
  auto code = [&](const std::string& key, const std::string& utf8) {
    AppendEntry(model, model.Codes, key, Cp437FromUtf8(utf8), MemoryCheck::None);
  };
  code("SAL ", "Saluda con la mano");
  code("VACI", "");
  // No separator in the first 70 characters: cut hard.
  code("HARD", std::string(75, 'x'));
  // A blank at column 69, a word character at 70.
  code("BLNK", std::string(68, 'a') + " bc final");
  // Exactly 70 characters ending in a word: the word goes on.
  code("EXAC", "Una descripción que mide setenta caracteres justos y acaba en palabras");
  // Accented letters are word characters, so "canción" is not split.
  code("ACEN", "Mira a su compañero mientras este canta una canción de cuna, y después se ríe");
  for (int i = 1; i <= 39; ++i) code("C" + Counted(i), "Conducta número " + std::to_string(i));
  // Line 50, the last of page 1, then its second line on page 2.
  code("PAGE", "Una conducta de descripción larga, que ocupa dos líneas del listado al pasar de setenta");
  code("FIN ", "Ultima");

  auto subject = [&](const std::string& key, const std::string& utf8) {
    AppendEntry(model, model.Subjects, key, Cp437FromUtf8(utf8), MemoryCheck::None);
  };
  subject("ANA ", "Ana, la hermana mayor");
  subject("LUIS", "");
  subject("*GR ", "ANA  LUIS");

  AddRecord(model, "00000150", "SAL ", "ANA ", "");
  AddRecord(model, "00000200", "SAL ", "LUIS", "oculto", true);
  // Exactly 48 characters with a blank earlier: the last word goes on.
  AddRecord(model, "00000300", "VACI", "*GR ", "tiene cuarenta y ocho caracteres, ni más ni nada"_cp);
  AddRecord(model, "00000400", "ACEN", "ANA ",
            Cp437FromUtf8("Una observación de ciento veinte caracteres con blancos cada pocas palabras, "
                          "para ver las líneas de continuación aquí"));
  AddRecord(model, "00000500", "HARD", "LUIS", std::string(110, 'z'));
  for (int i = 1; i <= 42; ++i) AddRecord(model, "0001" + Counted(i) + "0", "C" + Counted(i % 40 + 1), "ANA ", "");
  // Its first line is the last of page 1; the rest go to page 2.
  AddRecord(model, "00020000", "PAGE", "ANA ",
            "una observación que sigue en la página siguiente tras el salto de página que la corta"_cp);
  AddRecord(model, "00030000", "FIN ", "*GR ", "fin", true);
  AddRecord(model, "00040000", "FIN ", "LUIS", "fin");

  auto partition = [&](const std::string& text, const std::string& label) {
    InsertPartition(model, model.Partitions, Cp437FromUtf8(text), Cp437FromUtf8(label), MemoryCheck::None);
  };
  // 50 characters without a blank and a short label: 33 + 17 characters.
  partition("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "SUSTANTIVO");
  partition("b corto", "una etiqueta que ocupa dos líneas de la columna");
  partition("c sin etiqueta", "");
  for (int i = 1; i <= 14; ++i) partition("d" + Counted(i) + " palabra número " + std::to_string(i), "ETQ");
  // Entries of two lines that count three: the fifth starts at 56 and runs
  // past the page limit; the next entry starts a new page.
  for (int i = 1; i <= 5; ++i)
    partition("e" + Counted(i) + " una partición que ocupa dos líneas de texto",
              "etiqueta de dos líneas, más larga que la columna");
  partition("f último", "FIN");
  return model;
}

}  // namespace valdo::test
