# The quiz tests also check the quiz set tools' rules, and the real quiz set is checked by
# quizcheck as its own test (it fails, naming the file, until the set is merged).
target_link_libraries(test_${name} PRIVATE quizset)
# The layout rules use the game's font, or the system's Korean font while the game has none.
set(QUIZ_CHECK_FONT ${TOVREL_ASSETS_DIR}/font/font.ttf)
if(NOT EXISTS ${QUIZ_CHECK_FONT})
  set(QUIZ_CHECK_FONT /usr/share/fonts/truetype/nanum/NanumGothic.ttf)
endif()
add_test(NAME quizset_content
  COMMAND quizcheck ${PROJECT_SOURCE_DIR}/content/quizzes.tsv --font ${QUIZ_CHECK_FONT})
# The headless game tool: a player who is always right wins every game.
add_test(NAME quizsim_always_right COMMAND quizsim --games 50 --policy right --clock 1700000000)
set_tests_properties(quizsim_always_right PROPERTIES PASS_REGULAR_EXPRESSION "wins +50 \\(100.00%\\)")
