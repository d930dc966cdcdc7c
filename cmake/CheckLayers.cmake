# Checks that no source of src/ (or schema/) includes a folder its layer may not
# include (docs/layers.md). Run as
#   cmake -DRAIZ=<checkout> -P cmake/CheckLayers.cmake
# Both #include "..." and #include <...> are read. Every crossing is printed as
# "<file>:<line>: <folder> must not include <path>" and the script then fails;
# a tree that keeps the rule prints nothing.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED RAIZ)
  get_filename_component(RAIZ "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()
get_filename_component(RAIZ "${RAIZ}" ABSOLUTE)

# Floors from the ground up. A folder may include its own folder and the
# folders of the floors below its own.
set(_andar_pch 0)
set(_andar_platform 1)
set(_andar_schema 2)
set(_andar_registries 3)
set(_andar_budget 4)
set(_andar_sim 5)
set(_familias imports econtas courts federal cheque histimport demo)
foreach(_f IN LISTS _familias)
  set(_andar_${_f} 5)
endforeach()
set(_andar_app 6)
set(_pastas pch platform schema registries budget sim ${_familias} app)
# The families (the SIM among them) stand side by side: none includes another,
# except that these may read the SIM's kinds.
set(_leem_sim imports demo)

# Whether folder DE may include folder PARA: its own, any folder from the shell,
# a floor below its own, and among the families only the SIM from those that read it.
function(_permitido de para saida)
  if(de STREQUAL para OR de STREQUAL "app")
    set(_ok TRUE)
  elseif(_andar_${para} EQUAL 5)
    set(_ok FALSE)
    if(para STREQUAL "sim" AND de IN_LIST _leem_sim)
      set(_ok TRUE)
    endif()
  elseif(_andar_${para} LESS _andar_${de})
    set(_ok TRUE)
  else()
    set(_ok FALSE)
  endif()
  set(${saida} ${_ok} PARENT_SCOPE)
endfunction()

# The layer of a path relative to the checkout ("" when it is none).
function(_pasta_de caminho saida)
  set(_p "")
  if(caminho MATCHES "^src/([^/]+)/")
    set(_p "${CMAKE_MATCH_1}")
  elseif(caminho MATCHES "^schema/")
    set(_p "schema")
  endif()
  if(NOT _p IN_LIST _pastas)
    set(_p "")
  endif()
  set(${saida} "${_p}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE _fontes RELATIVE "${RAIZ}"
     "${RAIZ}/src/*.h" "${RAIZ}/src/*.cpp" "${RAIZ}/schema/*.h" "${RAIZ}/schema/*.cpp")
list(SORT _fontes)

set(_cruzamentos 0)
foreach(_fonte IN LISTS _fontes)
  _pasta_de("${_fonte}" _de)
  if(NOT _de)
    continue()
  endif()
  file(READ "${RAIZ}/${_fonte}" _texto)
  # Each include line from its line's start to the name's end: no ";" or "["
  # of the rest of the line can reach the list.
  string(PREPEND _texto "\n")
  string(REGEX MATCHALL "\n[ \t]*#[ \t]*include[ \t]*(\"[^\"\n]+\"|<[^>\n]+>)" _diretivas "${_texto}")
  if(NOT _diretivas)
    continue()
  endif()
  get_filename_component(_dir "${RAIZ}/${_fonte}" DIRECTORY)
  set(_resto "${_texto}")
  set(_linhas_antes 0)
  foreach(_diretiva IN LISTS _diretivas)
    string(REGEX MATCH "(\"([^\"]+)\"|<([^>]+)>)$" _m "${_diretiva}")
    set(_inc "${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
    # As the compiler looks: a quoted name beside the file first, then from src/
    # and the checkout.
    set(_para "")
    if(NOT CMAKE_MATCH_2 STREQUAL "" AND EXISTS "${_dir}/${_inc}" AND NOT IS_DIRECTORY "${_dir}/${_inc}")
      get_filename_component(_alvo "${_dir}/${_inc}" ABSOLUTE)
      file(RELATIVE_PATH _rel "${RAIZ}" "${_alvo}")
      _pasta_de("${_rel}" _para)
    elseif(_inc MATCHES "^([^/]+)/")
      set(_primeira "${CMAKE_MATCH_1}")
      if(_primeira IN_LIST _pastas)
        set(_para "${_primeira}")
      endif()
    endif()
    if(NOT _para)
      continue()
    endif()
    _permitido("${_de}" "${_para}" _ok)
    if(_ok)
      continue()
    endif()
    # Its line: one more than the newlines before the directive's own, counted
    # from the last line reported.
    string(FIND "${_resto}" "${_diretiva}" _pos)
    string(SUBSTRING "${_resto}" 0 ${_pos} _antes)
    string(REGEX REPLACE "[^\n]" "" _nl "${_antes}")
    string(LENGTH "${_nl}" _n)
    math(EXPR _linha "${_linhas_antes} + ${_n} + 1")
    math(EXPR _pos "${_pos} + 1")
    string(SUBSTRING "${_resto}" ${_pos} -1 _resto)
    set(_linhas_antes ${_linha})
    message("${_fonte}:${_linha}: ${_de} must not include ${_inc}")
    math(EXPR _cruzamentos "${_cruzamentos} + 1")
  endforeach()
endforeach()

if(_cruzamentos GREATER 0)
  message(FATAL_ERROR "${_cruzamentos} include(s) cross the layers (docs/layers.md)")
endif()
