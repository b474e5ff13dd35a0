# The quiz tables are generated from content/quizzes.tsv by quizgen at build time.
# The set is found through a re-checked glob, so the build works before the file exists and
# picks it up (and every later edit) without a manual re-configure.
set(QUIZ_SET_PATH ${PROJECT_SOURCE_DIR}/content/quizzes.tsv)
file(GLOB QUIZ_SET_FOUND CONFIGURE_DEPENDS ${QUIZ_SET_PATH})
set(QUIZ_TABLES_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/QuizTables.cpp)
add_custom_command(
  OUTPUT ${QUIZ_TABLES_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND quizgen ${QUIZ_SET_PATH} ${QUIZ_TABLES_SOURCE}
  DEPENDS quizgen ${QUIZ_SET_FOUND}
  COMMENT "Compiling the quiz set into the quiz tables"
  VERBATIM)
target_sources(tovrel_game PRIVATE ${QUIZ_TABLES_SOURCE})
