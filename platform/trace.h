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

}  // namespace pc
