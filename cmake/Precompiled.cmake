# Precompiled headers: the Qt and standard headers that nearly every file of
# the project includes are parsed once, not once per file. Two hosts build
# them, one for the libraries and programs and one for the tests (with the
# test framework); every other target reuses its host's, with which it shares
# the flags and the definitions these headers read.
set(TRAZELA_PCH_HEADERS
  <algorithm> <array> <functional> <map> <memory> <optional> <string> <string_view> <vector>
  <QApplication> <QByteArray> <QDir> <QFile> <QFrame> <QImage> <QLabel> <QList> <QListWidget>
  <QPainter> <QPushButton> <QString> <QStringList> <QTextEdit> <QTimer> <QWidget>)
set(TRAZELA_PCH_TEST_HEADERS <QTemporaryDir> <gtest/gtest.h>)

function(trazela_precompile_hosts)
  add_library(trazela_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_host.cpp)
  # The Qt modules trazela_platform links, for the same definitions.
  target_link_libraries(trazela_pch PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
  target_precompile_headers(trazela_pch PRIVATE ${TRAZELA_PCH_HEADERS})
  if(TRAZELA_TESTS)
    find_package(GTest REQUIRED)
    add_library(trazela_test_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_host.cpp)
    # Not Qt Test: it defines its build folder, which differs per test program.
    target_link_libraries(trazela_test_pch PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport
                                                   GTest::gtest GTest::gmock)
    target_precompile_headers(trazela_test_pch PRIVATE ${TRAZELA_PCH_HEADERS} ${TRAZELA_PCH_TEST_HEADERS})
  endif()
endfunction()

# Every library and program defined under `dir` (and its subfolders) reuses
# its host's headers: the tests' when it links GoogleTest.
function(trazela_precompile_below dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(target MATCHES "^trazela(_test)?_pch$" OR NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(libraries MATCHES "GTest::gtest")
      target_precompile_headers(${target} REUSE_FROM trazela_test_pch)
    else()
      target_precompile_headers(${target} REUSE_FROM trazela_pch)
    endif()
  endforeach()
  get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    trazela_precompile_below(${folder})
  endforeach()
endfunction()
