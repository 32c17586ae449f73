// run_status - how a run ends whose output was cut short.  A snapshot or the
// trace that cannot be written is reported once on standard error and makes
// the run end with status 1, whichever way it ends; the program itself goes
// on, so the student's place is still saved.
#pragma once

#include <string>

namespace pc {

// "WHAT not written: PATH: REASON" on standard error (REASON from errno's
// value `error`); the run will end with status 1.
void report_lost_output(const char* what, const std::string& path, int error);
// The window's display went away: said on standard error; the run will end
// with status 1.
void report_lost_display();
// The run will end with status 1; what went wrong was said already.
void fail_run();
// 0, or 1 once output was lost: the status of a run that otherwise succeeded.
int run_status();

}  // namespace pc
