# A short run of the kill loop: the real game killed at random moments never loses its save.
# The full 1,000 cycles are run by hand (scripts/killloop.sh).
add_test(NAME killloop_short COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/killloop.sh 6)
set_tests_properties(killloop_short PROPERTIES ENVIRONMENT "BUILD_DIR=${PROJECT_BINARY_DIR}")
