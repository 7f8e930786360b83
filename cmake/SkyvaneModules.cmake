# One static library per source module, linked only against the modules below it.
#
#   skyvane_module(TARGET SOURCES file... [DEPENDS lower-target...])
#
# A static library alone does not show a call into a module above it: the program still links,
# because the higher module's objects are usually pulled in for other reasons. So every module
# also gets a link check, TARGET_linkcheck: a tiny program that takes in all of the module's
# objects and links them against the modules below it alone. A call into a higher module (or a
# side-by-side one) leaves an undefined reference and the build stops there, naming the symbol.
#
# SKYVANE_LINK_CHECK_MAIN must name a source file with an empty main().

option(SKYVANE_LINK_CHECKS "Link every module against the modules below it alone" ON)

function(skyvane_module target)
  cmake_parse_arguments(PARSE_ARGV 1 MODULE "" "" "SOURCES;DEPENDS")
  add_library(${target} STATIC ${MODULE_SOURCES})
  target_link_libraries(${target} PUBLIC ${MODULE_DEPENDS})
  if(SKYVANE_LINK_CHECKS)
    add_executable(${target}_linkcheck ${SKYVANE_LINK_CHECK_MAIN})
    target_link_libraries(${target}_linkcheck PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
    # Only the undefined references matter: leave the debug information out of the output.
    target_link_options(${target}_linkcheck PRIVATE -Wl,--strip-debug)
  endif()
endfunction()
