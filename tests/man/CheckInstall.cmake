# cmake -DBUILD=dir -DROOT=dir -P CheckInstall.cmake
# Installs the build under a scratch prefix and checks that the programs, the
# data files and the manual pages land where the programs and man look.
file(REMOVE_RECURSE "${ROOT}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${ROOT}"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install failed: ${errors}")
endif()
set(expected
  bin/valdo bin/valdo-informe bin/cnv1to2
  share/valdo/VALDO.HLP share/valdo/STIDENT.TBL
  share/man/es/man1/valdo.1 share/man/es/man1/valdo-informe.1 share/man/es/man1/cnv1to2.1
  share/man/es/man1/valdo-importar.1
  share/man/man1/valdo.1 share/man/man1/valdo-informe.1 share/man/man1/cnv1to2.1
  share/man/man1/valdo-importar.1)
foreach(file ${expected})
  if(NOT EXISTS "${ROOT}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
foreach(program valdo valdo-informe cnv1to2)
  execute_process(COMMAND test -x "${ROOT}/bin/${program}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "not executable: bin/${program}")
  endif()
endforeach()
file(REMOVE_RECURSE "${ROOT}")
