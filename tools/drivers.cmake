# tonweave's driver files, written beside the programs.
add_executable(make_drivers ${CMAKE_CURRENT_LIST_DIR}/make_drivers.cpp)
target_link_libraries(make_drivers PRIVATE platform)
set_target_properties(make_drivers PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(ACM_DRIVER_FILES
  ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/CGA.BGI
  ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/EGAVGA.BGI
  ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/HERC.BGI)
add_custom_command(OUTPUT ${ACM_DRIVER_FILES}
  COMMAND make_drivers ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
  DEPENDS make_drivers
  COMMENT "Writing tonweave's driver files")
add_custom_target(acm_drivers ALL DEPENDS ${ACM_DRIVER_FILES})
