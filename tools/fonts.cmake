# The "tms rmn" face in six sizes as *.FON files in ${ACM_FONT_DIR}, with the
# licence notices of their sources beside them, and the character-cell fonts
# as a generated source file (ACM_CELL_FONT_SOURCE).  Target acm_fonts makes
# them all.  The sources are Debian's font packages, found at configure time.

set(ACM_FONT_FACE "tms rmn")

# find_acm_font(VAR FILE FOLDER PACKAGE): FILE in FOLDER under a system prefix.
function(find_acm_font var file folder package)
  find_file(${var} ${file} PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES ${folder} NO_DEFAULT_PATH)
  if(NOT ${var})
    message(FATAL_ERROR "${file} not found in ${folder}: install the Debian package ${package}")
  endif()
endfunction()

find_acm_font(ACM_SERIF_75DPI_10 timR10.pcf.gz share/fonts/X11/75dpi xfonts-75dpi)
find_acm_font(ACM_SERIF_100DPI_10 timR10.pcf.gz share/fonts/X11/100dpi xfonts-100dpi)
find_acm_font(ACM_SERIF_100DPI_12 timR12.pcf.gz share/fonts/X11/100dpi xfonts-100dpi)
find_acm_font(ACM_SERIF_100DPI_14 timR14.pcf.gz share/fonts/X11/100dpi xfonts-100dpi)
find_acm_font(ACM_SERIF_100DPI_18 timR18.pcf.gz share/fonts/X11/100dpi xfonts-100dpi)
find_acm_font(ACM_SERIF_SCALABLE Tinos-Regular.ttf share/fonts/truetype/croscore fonts-croscore)
foreach(height 8 14 16)
  find_acm_font(ACM_CONSOLE_${height} Uni2-VGA${height}.psf.gz share/consolefonts console-setup-linux)
  find_acm_font(ACM_CONSOLE_EXTRA_${height} FullGreek-VGA${height}.psf.gz share/consolefonts console-setup-linux)
endforeach()

find_package(ZLIB REQUIRED)

add_executable(make_fon ${CMAKE_CURRENT_SOURCE_DIR}/make_fon.cpp ${CMAKE_SOURCE_DIR}/platform/fon_format.cpp
  ${CMAKE_SOURCE_DIR}/platform/small_file.cpp)
target_include_directories(make_fon PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(make_fon PRIVATE Freetype::Freetype)
set_target_properties(make_fon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

add_executable(psf_to_cells ${CMAKE_CURRENT_SOURCE_DIR}/psf_to_cells.cpp)
target_link_libraries(psf_to_cells PRIVATE ZLIB::ZLIB)
target_include_directories(psf_to_cells PRIVATE ${CMAKE_SOURCE_DIR})
set_target_properties(psf_to_cells PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

# file | height | nominal width | source | size (0: the bitmap source's own
# strike; N or WxH: pixels per em) | screen lines (0: any screen).  The
# 200-line mode's pixels are much taller than wide: its two smaller faces are
# drawn wider for it, with a blank column between letters, and low enough
# (nine rows of ink) that lines 10 pixels apart never touch; a few of their
# glyphs are drawn by hand (tools/drawn-glyphs/FILE.txt).
set(ACM_FONT_SIZES
  "TMSRMN10|10|5|${ACM_SERIF_SCALABLE}|10|0"
  "TMSRMN12|12|6|${ACM_SERIF_75DPI_10}|0|0"
  "TMSRMN15|15|8|${ACM_SERIF_100DPI_10}|0|0"
  "TMSRMN16|16|9|${ACM_SERIF_100DPI_12}|0|0"
  "TMSRMN20|20|12|${ACM_SERIF_100DPI_14}|0|0"
  "TMSRMN26|26|20|${ACM_SERIF_100DPI_18}|0|0"
  "TMSRMN10-200|10|5|${ACM_SERIF_SCALABLE}|13x10|200"
  "TMSRMN12-200|12|6|${ACM_SERIF_SCALABLE}|14x10|200")

set(ACM_FONT_OUTPUTS)
foreach(size IN LISTS ACM_FONT_SIZES)
  string(REPLACE "|" ";" size "${size}")
  list(GET size 0 file)
  list(GET size 1 height)
  list(GET size 2 width)
  list(GET size 3 source)
  list(GET size 4 pixels_per_em)
  list(GET size 5 screen_lines)
  set(output ${ACM_FONT_DIR}/${file}.FON)
  set(drawn ${CMAKE_CURRENT_SOURCE_DIR}/drawn-glyphs/${file}.txt)
  if(NOT EXISTS ${drawn})
    set(drawn)
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND make_fon ${output} ${ACM_FONT_FACE} ${height} ${width} ${source} ${pixels_per_em} ${screen_lines} ${drawn}
    DEPENDS make_fon ${source} ${drawn}
    COMMENT "Font ${ACM_FONT_FACE} ${height} px (${file})"
    VERBATIM)
  list(APPEND ACM_FONT_OUTPUTS ${output})
endforeach()

file(GLOB ACM_FONT_LICENCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/font-licences/*)
foreach(licence IN LISTS ACM_FONT_LICENCES)
  get_filename_component(name ${licence} NAME)
  add_custom_command(OUTPUT ${ACM_FONT_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${licence} ${ACM_FONT_DIR}/${name}
    DEPENDS ${licence}
    VERBATIM)
  list(APPEND ACM_FONT_OUTPUTS ${ACM_FONT_DIR}/${name})
endforeach()

# Uni2 lacks a few code page 437 pictures; FullGreek of the same package has them.
set(ACM_CELL_FONT_SOURCE ${ACM_GENERATED_DIR}/cell_fonts.cpp)
add_custom_command(OUTPUT ${ACM_CELL_FONT_SOURCE}
  COMMAND psf_to_cells ${ACM_CELL_FONT_SOURCE}
    ${ACM_CONSOLE_8} ${ACM_CONSOLE_EXTRA_8}
    ${ACM_CONSOLE_14} ${ACM_CONSOLE_EXTRA_14}
    ${ACM_CONSOLE_16} ${ACM_CONSOLE_EXTRA_16}
  DEPENDS psf_to_cells ${ACM_CONSOLE_8} ${ACM_CONSOLE_EXTRA_8} ${ACM_CONSOLE_14} ${ACM_CONSOLE_EXTRA_14}
    ${ACM_CONSOLE_16} ${ACM_CONSOLE_EXTRA_16}
  COMMENT "Character-cell fonts"
  VERBATIM)

add_custom_target(acm_fonts DEPENDS ${ACM_FONT_OUTPUTS} ${ACM_CELL_FONT_SOURCE})
