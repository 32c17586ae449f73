// trace - one line per event, for tests: the first word names the event.
#pragma once

#include <string>

namespace pc {

bool open_trace(const std::string& path);
void close_trace();
bool tracing();
void trace(const std::string& line);    // written and flushed at once
// "TEXT" with \" and \\ escaped.
std::string quoted(const std::string& text);
// Text of the lesson faces (ISO 8859-1) and of the character cells (code
// page 437) as UTF-8, the trace's own encoding.
std::string utf8_of_latin1(const std::string& text);
std::string utf8_of_cells(const std::string& text);

}  // namespace pc
