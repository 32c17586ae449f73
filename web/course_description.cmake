# cmake -DDESCRIPTION=course.txt -DMODULE=course_description.js -P course_description.cmake
# The native build's course description as an ES module of the site, so that
# the start page has it as it has its other scripts (and offline too).
file(READ ${DESCRIPTION} text)
string(REPLACE "\\" "\\\\" text "${text}")
string(REPLACE "\"" "\\\"" text "${text}")
string(REPLACE "\n" "\\n" text "${text}")
file(WRITE ${MODULE}.new "// Written by the build from course.txt, acmodule's course description.\n"
  "export const COURSE_DESCRIPTION = \"${text}\";\n")
file(RENAME ${MODULE}.new ${MODULE})
