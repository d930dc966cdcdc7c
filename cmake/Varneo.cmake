# A static library from a list of sources (nothing when the list is empty).
function(varneo_library_from name sources)
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_precompile_headers(${name} REUSE_FROM varneo_pch)
endfunction()

# One static library per source folder: every .cpp of the folder, globbed so that
# a new module needs no edit here.
function(varneo_library name folder)
  file(GLOB _sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  varneo_library_from(${name} "${_sources}" ${ARGN})
endfunction()

function(varneo_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM varneo_pch)
endfunction()

# One test executable per test folder, linked with the libraries it names.
function(varneo_tests name folder)
  file(GLOB _sources CONFIGURE_DEPENDS ${folder}/*Test.cpp ${folder}/*Test.h)
  if(NOT _sources)
    return()
  endif()
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE varneo_testsupport ${ARGN} GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM varneo_pch)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
