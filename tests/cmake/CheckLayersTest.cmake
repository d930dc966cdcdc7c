# Runs cmake/CheckLayers.cmake on small trees written here and compares what it
# reports with the crossings each tree holds. Run as
#   cmake -DVERIFICADOR=<CheckLayers.cmake> -DPASTA=<scratch folder> -P CheckLayersTest.cmake

cmake_minimum_required(VERSION 3.25)

set(_falhas 0)
macro(_falha texto)
  message("FAIL: ${texto}")
  math(EXPR _falhas "${_falhas} + 1")
endmacro()

# Writes the files of a tree: each entry "<path>|<line 1>|<line 2>...".
function(_escreve raiz)
  file(REMOVE_RECURSE "${raiz}")
  foreach(_entrada IN LISTS ARGN)
    string(REPLACE "|" ";" _partes "${_entrada}")
    list(POP_FRONT _partes _caminho)
    string(REPLACE ";" "\n" _texto "${_partes}")
    file(WRITE "${raiz}/${_caminho}" "${_texto}\n")
  endforeach()
endfunction()

# Runs the check on a tree; sets <prefix>_rc and <prefix>_linhas (the crossings reported).
function(_verifica raiz prefixo)
  execute_process(COMMAND ${CMAKE_COMMAND} -DRAIZ=${raiz} -P ${VERIFICADOR}
                  RESULT_VARIABLE _rc OUTPUT_VARIABLE _saida ERROR_VARIABLE _saida)
  string(REGEX MATCHALL "[^\n]* must not include [^\n]*" _linhas "${_saida}")
  set(${prefixo}_rc ${_rc} PARENT_SCOPE)
  set(${prefixo}_linhas "${_linhas}" PARENT_SCOPE)
  set(${prefixo}_saida "${_saida}" PARENT_SCOPE)
endfunction()

# A tree with one include of each kind: allowed ones, and forbidden ones whose
# report (file, line, folder and include as written) is listed below.
set(_misto "${PASTA}/misto")
_escreve("${_misto}"
  "src/app/Janelas.h|#pragma once"
  "src/platform/Texto.h|#pragma once"
  "src/sim/core/SimRun.h|#pragma once"
  "src/registries/Cadastro.h|#pragma once"
  "src/budget/Orcamento.h|#pragma once"
  "src/econtas/Econtas.h|#pragma once"
  "schema/Schema.h|#pragma once"
  "src/sim/core/SimRun.cpp|#include \"SimRun.h\"|#include \"platform/Texto.h\"|#include <QString>|  #  include \"app/Janelas.h\"|// #include \"app/Janelas.h\"|#include \"registries/Cadastro.h\"|#include \"../../app/Janelas.h\""
  "src/econtas/Econtas.cpp|#include \"Econtas.h\"|#include \"sim/core/SimRun.h\"||#include \"schema/Schema.h\"|#include \"sim/core/SimRun.h\""
  "src/imports/Importa.cpp|#include \"sim/core/SimRun.h\"|#include \"budget/Orcamento.h\""
  "src/demo/main/Gera.cpp|#include \"sim/core/SimRun.h\"|#include \"schema/Schema.h\""
  "src/courts/Siai.cpp|#include \"econtas/Econtas.h\"|#include \"registries/Cadastro.h\"|#include <platform/Texto.h>|#include <app/Janelas.h>"
  "src/budget/Orcamento.cpp|#include \"registries/Cadastro.h\""
  "src/registries/Cadastro.cpp|#include \"budget/Orcamento.h\""
  "src/platform/Texto.cpp|#include \"Texto.h\"|#include \"schema/Schema.h\""
  "src/pch/pch.h|#include <QtCore>|#include \"platform/Texto.h\""
  "schema/Schema.cpp|#include \"Schema.h\"|#include \"platform/Texto.h\"|#include \"registries/Cadastro.h\""
  "src/app/main/main.cpp|#include \"courts/Siai.h\"|#include \"sim/core/SimRun.h\"|#include \"econtas/Econtas.h\""
  "tests/sim/SimRunTest.cpp|#include \"app/Janelas.h\"")
# Windows line ends, and a ";" or an open "[" in the lines, keep the numbering.
file(WRITE "${_misto}/src/federal/Dirf.cpp"
  "#include \"Dirf.h\"\r\n// one; [two\r\n#include \"sim/core/SimRun.h\" // three; [four\r\n"
  "#include \"platform/Texto.h\"\r\n#include \"app/Janelas.h\"\r\n")
set(_esperado
  "src/federal/Dirf.cpp:3: federal must not include sim/core/SimRun.h"
  "src/federal/Dirf.cpp:5: federal must not include app/Janelas.h"
  "schema/Schema.cpp:3: schema must not include registries/Cadastro.h"
  "src/courts/Siai.cpp:1: courts must not include econtas/Econtas.h"
  "src/courts/Siai.cpp:4: courts must not include app/Janelas.h"
  "src/econtas/Econtas.cpp:2: econtas must not include sim/core/SimRun.h"
  "src/econtas/Econtas.cpp:5: econtas must not include sim/core/SimRun.h"
  "src/pch/pch.h:2: pch must not include platform/Texto.h"
  "src/platform/Texto.cpp:2: platform must not include schema/Schema.h"
  "src/registries/Cadastro.cpp:1: registries must not include budget/Orcamento.h"
  "src/sim/core/SimRun.cpp:4: sim must not include app/Janelas.h"
  "src/sim/core/SimRun.cpp:7: sim must not include ../../app/Janelas.h")
_verifica("${_misto}" _m)
if(_m_rc EQUAL 0)
  _falha("a tree with crossings passed the check")
endif()
if(NOT _m_saida MATCHES "12 include\\(s\\) cross the layers")
  _falha("the count of crossings is missing: ${_m_saida}")
endif()
foreach(_linha IN LISTS _esperado)
  if(NOT _linha IN_LIST _m_linhas)
    _falha("not reported: ${_linha}")
  endif()
endforeach()
foreach(_linha IN LISTS _m_linhas)
  if(NOT _linha IN_LIST _esperado)
    _falha("reported wrongly: ${_linha}")
  endif()
endforeach()

# A tree that keeps the rule passes silently.
set(_limpo "${PASTA}/limpo")
_escreve("${_limpo}"
  "src/platform/Texto.h|#pragma once"
  "src/sim/core/SimRun.h|#include \"platform/Texto.h\""
  "src/imports/Importa.cpp|#include \"sim/core/SimRun.h\"|#include \"schema/Schema.h\""
  "src/app/main/main.cpp|#include \"imports/Importa.h\"|#include \"sim/core/SimRun.h\"")
_verifica("${_limpo}" _l)
if(NOT _l_rc EQUAL 0 OR _l_linhas)
  _falha("a tree that keeps the rule failed: ${_l_saida}")
endif()

file(REMOVE_RECURSE "${_misto}" "${_limpo}")
if(_falhas GREATER 0)
  message(FATAL_ERROR "${_falhas} check(s) of the layer check failed")
endif()
