# The windows' icons: each program's 48-pixel PNG, the same its menu entry
# shows, made into a source that the program links (ACM_ACMODULE_ICON_SOURCE,
# ACM_TONWEAVE_ICON_SOURCE, target acm_icons).  The course's window is
# acmodule's.
add_executable(png_to_icon ${CMAKE_CURRENT_LIST_DIR}/png_to_icon.cpp)
target_link_libraries(png_to_icon PRIVATE PNG::PNG)
set_target_properties(png_to_icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

foreach(entry "ACMODULE|acmodule|acmodule-course" "TONWEAVE|tonweave|tonweave")
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 variable)
  list(GET entry 1 program)
  list(GET entry 2 icon)
  set(png ${CMAKE_SOURCE_DIR}/packaging/icons/48/${icon}.png)
  set(ACM_${variable}_ICON_SOURCE ${ACM_GENERATED_DIR}/${program}_icon.cpp)
  add_custom_command(OUTPUT ${ACM_${variable}_ICON_SOURCE}
    COMMAND png_to_icon ${ACM_${variable}_ICON_SOURCE} ${png}
    DEPENDS png_to_icon ${png}
    COMMENT "The window icon of ${program}"
    VERBATIM)
endforeach()
add_custom_target(acm_icons DEPENDS ${ACM_ACMODULE_ICON_SOURCE} ${ACM_TONWEAVE_ICON_SOURCE})
