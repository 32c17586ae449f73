// Runs the built programs headless for end-to-end tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RunResult {
    int status = -1;                  // exit status, -1 when killed by a signal
    std::string out;                  // standard output
    std::string err;                  // standard error
    std::vector<std::string> trace;   // lines of the trace file
};

// A fresh, empty folder under the system's temporary folder.
std::string make_temp_dir(const std::string& tag);
// Path of a built program ("acmodule", "tonweave") or of a source file.
std::string program_path(const std::string& name);
std::string source_path(const std::string& relative);

// Runs `program` in `workdir` with `args` (headless, --trace added, stdin
// closed) and collects its output.  `keys` becomes --keys= when non-empty.
RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const std::string& workdir, const std::string& keys = "",
                      int timeout_seconds = 120);

// Starts argv[0] in `dir` without waiting for it: standard input from
// /dev/null, output and errors into the files named (they may be the same),
// and the environment changed as `env` says (a null value unsets a name).
// Returns the child's pid.
struct EnvChange {
    std::string name;
    const char* value;
};
int spawn_program(std::vector<std::string> argv, const std::string& dir,
                  const std::vector<EnvChange>& env, const std::string& out_path,
                  const std::string& err_path);

// The course shell's memory: PROGRESS.CEL in `dir`, `size` bytes of zeros
// with `value` as the little-endian word at `address`.
void write_cell_file(const std::string& dir, uint32_t address, int16_t value,
                     uint32_t size = 0x10000);
int16_t read_cell(const std::string& dir, uint32_t address);
// "AC3" followed by five digits of offset and the segment.
std::string launch_argument(uint16_t offset, uint16_t segment);

// Trace lines that start with `word` + " ".
std::vector<std::string> trace_events(const RunResult& run, const std::string& word);
// The page numbers of the "page N" lines, in order.
std::vector<int> traced_pages(const RunResult& run);

std::string read_file(const std::string& path);
// What a shell command line writes on its standard output.
std::string command_output(const std::string& command);
