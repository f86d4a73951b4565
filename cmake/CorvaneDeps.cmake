# Third-party dependencies, all from Debian packages (scripts/install-deps.sh).
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Sql PrintSupport Multimedia SerialPort Concurrent Test)
find_package(Qt5 5.15 QUIET COMPONENTS Designer UiTools)
find_package(Threads REQUIRED)
find_package(JPEG REQUIRED)
find_package(TIFF REQUIRED)
find_package(benchmark QUIET)

# SQLCipher: Debian ships no CMake config for it; pkg-config names its include folder
# (the one holding its own sqlite3.h) and its library.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(SQLCIPHER_PC QUIET sqlcipher)
endif()
find_path(SQLCIPHER_INCLUDE_DIR sqlcipher/sqlite3.h HINTS ${SQLCIPHER_PC_INCLUDEDIR} REQUIRED)
find_library(SQLCIPHER_LIBRARY sqlcipher HINTS ${SQLCIPHER_PC_LIBRARY_DIRS} ${SQLCIPHER_PC_LIBDIR} REQUIRED)
add_library(corvane_sqlcipher INTERFACE)
target_include_directories(corvane_sqlcipher INTERFACE ${SQLCIPHER_PC_INCLUDE_DIRS} ${SQLCIPHER_INCLUDE_DIR})
target_link_libraries(corvane_sqlcipher INTERFACE ${SQLCIPHER_LIBRARY})
target_compile_definitions(corvane_sqlcipher INTERFACE SQLITE_HAS_CODEC)

# OpenCV: only core and imgproc. Never imgcodecs: it drags in the system libsqlite3,
# which exports the same symbols as libsqlcipher and would silently unencrypt databases.
find_path(OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
find_library(OPENCV_CORE_LIBRARY opencv_core REQUIRED)
find_library(OPENCV_IMGPROC_LIBRARY opencv_imgproc REQUIRED)
add_library(corvane_opencv INTERFACE)
target_include_directories(corvane_opencv INTERFACE ${OPENCV_INCLUDE_DIR})
target_link_libraries(corvane_opencv INTERFACE ${OPENCV_IMGPROC_LIBRARY} ${OPENCV_CORE_LIBRARY})

# FFmpeg (libavformat) writes the capture kit's uncompressed AVI recordings.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil)
