# The browser build, included by the top CMakeLists.txt under emscripten (emcmake). The SDL
# libraries come from the cache web/libs.sh fills; tests, tools and benchmarks stay native.
set(TOVREL_WEB_PREFIX "$ENV{HOME}/.cache/tovrel-web/prefix" CACHE PATH
    "Where web/libs.sh installed the web libraries")
if(NOT EXISTS ${TOVREL_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "No web libraries in ${TOVREL_WEB_PREFIX}: run web/libs.sh first")
endif()

# The same target the engine links on the desktop. The mixer goes by its other name: emcc
# takes -lSDL2_mixer for its download-only port.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${TOVREL_WEB_PREFIX}/include/SDL2
                                                     ${TOVREL_WEB_PREFIX}/include)
set(_lib ${TOVREL_WEB_PREFIX}/lib)
target_link_libraries(PkgConfig::SDL2 INTERFACE ${_lib}/libSDL2_ttf.a ${_lib}/libSDL2_image.a
  ${_lib}/libtovrel_sdl2_mixer.a ${_lib}/libfreetype.a ${_lib}/libSDL2.a)
# One thread: the engine's locks are there for the desktop's host threads.
add_library(Threads::Threads INTERFACE IMPORTED)

set(TOVREL_ASSETS_DIR ${PROJECT_SOURCE_DIR}/assets CACHE PATH "Assets root")
add_subdirectory(engine)
add_subdirectory(src)
add_subdirectory(host)
add_subdirectory(tools/quizset)
add_subdirectory(tools/quizgen)
# The quiz compiler runs at build time, under node, on the real file system.
target_link_options(quizgen PRIVATE -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0)
set_target_properties(quizgen PROPERTIES CROSSCOMPILING_EMULATOR node)
add_subdirectory(web)
