# The quiz tests also check the quiz set tools' rules, and the real quiz set is checked by
# quizcheck as its own test (it fails, naming the file, until the set is merged).
target_link_libraries(test_${name} PRIVATE quizset)
add_test(NAME quizset_content
  COMMAND quizcheck ${PROJECT_SOURCE_DIR}/content/quizzes.tsv)
