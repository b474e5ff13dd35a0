# A short run of the kill loop: the real game killed at random moments never loses its save.
# The full 1,000 cycles are run by hand (scripts/killloop.sh).
add_test(NAME killloop_short COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/killloop.sh 6)
set_tests_properties(killloop_short PROPERTIES ENVIRONMENT "BUILD_DIR=${PROJECT_BINARY_DIR}")
# A headless autoplayed run that answers wrong leaves its misses in the notebook beside the save,
# and notesdump prints them.
add_test(NAME notebook_after_autoplay COMMAND bash -c
  "d=$(mktemp -d) && $<TARGET_FILE:tovrel> --headless --autoplay wrong --clock 1700000000 --seconds 40 --data-dir $d >/dev/null 2>&1 && $<TARGET_FILE:notesdump> $d/uTovrel.notes; rc=$?; rm -rf $d; exit $rc")
set_tests_properties(notebook_after_autoplay PROPERTIES
  PASS_REGULAR_EXPRESSION "notebook: [1-9][0-9]* quizzes.*\n +[0-9]+  missed ")
