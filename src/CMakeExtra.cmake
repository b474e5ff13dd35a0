# The quiz tables are generated from content/quizzes.tsv by quizgen at build time.
# The set is found through a re-checked glob, so the build works before the file exists and
# picks it up (and every later edit) without a manual re-configure.
set(QUIZ_SET_PATH ${PROJECT_SOURCE_DIR}/content/quizzes.tsv)
file(GLOB QUIZ_SET_FOUND CONFIGURE_DEPENDS ${QUIZ_SET_PATH})
# A separate output while the set is absent, so removing the file never leaves a stale table.
if(QUIZ_SET_FOUND)
  set(QUIZ_TABLES_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/QuizTables.cpp)
else()
  set(QUIZ_TABLES_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/QuizTablesEmpty.cpp)
endif()
add_custom_command(
  OUTPUT ${QUIZ_TABLES_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND quizgen ${QUIZ_SET_PATH} ${QUIZ_TABLES_SOURCE}
  DEPENDS quizgen ${QUIZ_SET_FOUND}
  COMMENT "Compiling the quiz set into the quiz tables"
  VERBATIM)
target_sources(tovrel_game PRIVATE ${QUIZ_TABLES_SOURCE})

# --- Save file ------------------------------------------------------------------------------
# The four bytes that scramble the save file. A build setting, not a literal in the code; any
# other value makes the save files of earlier builds unreadable, so keep the default.
set(TOVREL_SAVE_KEY "0x5A,0xC3,0x17,0xE9" CACHE STRING "Save file scramble bytes (four, comma-separated)")
target_compile_definitions(tovrel_game PRIVATE TOVREL_SAVE_KEY=${TOVREL_SAVE_KEY})

# --- Host bridge: the native interface and the game as a shared object ----------------------
# With a JDK the bridge to the managed runtime and the exported callbacks are compiled in;
# the shared object is what the host's runtime loads (and what the JVM test loads).
find_package(JNI COMPONENTS JVM)
if(JNI_FOUND)
  target_include_directories(tovrel_game PUBLIC ${JNI_INCLUDE_DIRS})
  target_compile_definitions(tovrel_game PUBLIC TOVREL_HAVE_JNI=1)
endif()
add_library(tovrel_shared SHARED ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
set_target_properties(tovrel_shared PROPERTIES OUTPUT_NAME tovrel)
target_link_libraries(tovrel_shared PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,tovrel_game>")
