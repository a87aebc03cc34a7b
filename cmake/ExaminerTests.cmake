include(GoogleTest)

find_package(GTest REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)

# The environment every test runs in: offscreen windows, a pinned locale, no user settings.
set(EXAMINER_TEST_ENVIRONMENT
  QT_QPA_PLATFORM=offscreen
  LC_ALL=C.UTF-8
  LANG=C.UTF-8
  EXAMINER_SOURCE_DIR=${CMAKE_SOURCE_DIR}
  EXAMINER_APP_DIR=${EXAMINER_APP_DIR}
  EXAMINER_BINARY_DIR=${CMAKE_BINARY_DIR})

# One test executable per folder of tests/, mirroring src/.
function(examiner_add_test_folder folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  string(REPLACE "/" "_" name "test_${folder}")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE examiner_test_support ${ARGN} examiner_warnings)
  # Qt values print readably in every failure.
  target_compile_options(${name} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/support/printers.h)
  # Timings are measured alone, so that tests running beside them do not skew them; the
  # stations start many processes of their own.
  set(serial FALSE)
  if(folder STREQUAL "performance" OR folder STREQUAL "stations")
    set(serial TRUE)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
  # The properties are set once the tests are known, from a file that CTest reads after the
  # discovered list: given to the discovery, the environment's own list would be split into
  # separate properties.
  set(properties ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(WRITE ${properties}
    "if(DEFINED ${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES\n"
    "    ENVIRONMENT \"${EXAMINER_TEST_ENVIRONMENT}\" RUN_SERIAL ${serial})\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties})
endfunction()
