# The autoplayer from the command line: it opens a game at once (whole games are played by the
# game scene tests, without drawing), and the words it does not know are refused.
add_test(NAME autoplay_opens_game
  COMMAND tovrel --headless --autoplay random --host-answers video=0,purchase=1
          --clock 1700000000 --seconds 3 --data-dir ${PROJECT_BINARY_DIR}/autoplay_data)
add_test(NAME autoplay_refuses_policy COMMAND tovrel --headless --autoplay sideways)
add_test(NAME autoplay_refuses_answers
  COMMAND tovrel --headless --autoplay right --host-answers video)
set_tests_properties(autoplay_refuses_policy autoplay_refuses_answers PROPERTIES WILL_FAIL TRUE)
