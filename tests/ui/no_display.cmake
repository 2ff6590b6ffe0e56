# Runs the game with no display and no platform chosen (cmake -DPROGRAM=... -P no_display.cmake):
# it must say that it needs a graphical session and exit with status 1, not abort in the toolkit.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(COMMAND ${PROGRAM}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 120)
if(NOT result STREQUAL "1")
  message(FATAL_ERROR "expected exit status 1 without a display, got '${result}':\n${errors}")
endif()
if(NOT errors MATCHES "no graphical session")
  message(FATAL_ERROR "expected a message about the graphical session, got:\n${errors}")
endif()
