# cmake -DPAGE=page.1 [-DGROFF=/usr/bin/groff] -P CheckManualPage.cmake
# A manual page holds every section a reader looks for, names the variables
# the programs read, and groff formats it without a single warning.
file(READ "${PAGE}" text)
foreach(section "SINOPSIS" "DESCRIPCI\\['O]N" "OPCIONES" "ENTORNO" "FICHEROS" "ESTADO DE SALIDA" "EJEMPLOS")
  string(FIND "${text}" "\n.SH ${section}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE}: no section ${section}")
  endif()
endforeach()
foreach(variable VALDO_PRINTER VALDO_FREE_MEMORY)
  string(FIND "${text}" "${variable}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE}: ${variable} not described")
  endif()
endforeach()
if(GROFF)
  execute_process(COMMAND "${GROFF}" -man -ww -z "${PAGE}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE warnings)
  if(NOT status EQUAL 0 OR NOT output STREQUAL "" OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "${PAGE}: groff -man -ww -z says:\n${output}${warnings}")
  endif()
endif()
