/*
 * Launches programs for end-to-end tests and carries their results through files in a work folder.
 * run_program waits for one shell command line, then reads output, errors and trace back into a
 * RunResult, which trace_events and traced_pages filter. spawn_program forks and execs directly
 * and leaves the waiting to its caller. write_cell_file and read_cell share one byte layout, so a
 * test can seed a value before a run and check it afterwards.
 */
#include "harness.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::string make_temp_dir(const std::string& tag) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/acm-" + tag + "-XXXXXX";
    // mkdtemp overwrites the X characters in place, so it needs a writable, NUL-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    return made ? std::string(made) : std::string();
}

std::string program_path(const std::string& name) { return std::string(ACM_BIN_DIR) + "/" + name; }

std::string source_path(const std::string& relative) {
    return std::string(ACM_SOURCE_DIR) + "/" + relative;
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string command_output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
        pclose(pipe);
    }
    return text;
}

static std::string shell_quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        // Nothing can be escaped inside single quotes, so a quote closes them, adds an escaped one
        // and reopens them: it's becomes 'it'\''s'.
        if (c == '\'') quoted += "'\\''";
        else quoted += c;
    }
    return quoted + "'";
}

RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const std::string& workdir, const std::string& keys, int timeout_seconds) {
    RunResult result;
    std::string trace = workdir + "/trace.txt";
    std::string out = workdir + "/stdout.txt";
    std::string err = workdir + "/stderr.txt";
    // A trace left by an earlier run would pass for this one's if the program wrote none.
    std::remove(trace.c_str());
    std::string command = "cd " + shell_quote(workdir) + " && timeout -s KILL " +
                          std::to_string(timeout_seconds) + " " + shell_quote(program_path(program)) +
                          " --headless --trace=" + shell_quote(trace);
    // Unquoted, the angle brackets of keys such as <F10> would be shell redirections.
    if (!keys.empty()) command += " --keys=" + shell_quote(keys);
    for (const std::string& arg : args) command += " " + shell_quote(arg);
    command += " </dev/null >" + shell_quote(out) + " 2>" + shell_quote(err);
    int raw = std::system(command.c_str());
    if (raw != -1 && WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
    result.out = read_file(out);
    result.err = read_file(err);
    std::istringstream lines(read_file(trace));
    for (std::string line; std::getline(lines, line);) result.trace.push_back(line);
    return result;
}

int spawn_program(std::vector<std::string> argv, const std::string& dir,
                  const std::vector<EnvChange>& env, const std::string& out_path,
                  const std::string& err_path) {
    pid_t pid = fork();
    // Taken by the parent and also when fork fails, so the caller may get -1.
    if (pid != 0) return pid;
    // As from a terminal, whatever the test runner ignores or blocks.
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) signal(signal_number, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // The folder changes before the files are opened, so relative output paths lie in dir. _exit
    // skips the exit handlers and stdio buffers copied from the test runner.
    if (chdir(dir.c_str()) != 0) _exit(127);
    for (const EnvChange& change : env) {
        if (change.value) setenv(change.name.c_str(), change.value, 1);
        else unsetenv(change.name.c_str());
    }
    int in = open("/dev/null", O_RDONLY);
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Sharing one descriptor shares the file offset; two separate opens would overwrite each
    // other's text.
    int err = out_path == err_path ? out : open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> args;
    for (std::string& arg : argv) args.push_back(arg.data());
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
}

void write_cell_file(const std::string& dir, uint32_t address, int16_t value, uint32_t size) {
    std::vector<char> memory(size, 0);
    // A word that does not fit leaves the memory all zeros. For -2 the bytes are FE, then FF.
    if (address + 1 < size) {
        memory[address] = static_cast<char>(static_cast<uint16_t>(value) & 0xFF);
        memory[address + 1] = static_cast<char>(static_cast<uint16_t>(value) >> 8);
    }
    std::ofstream file(dir + "/PROGRESS.CEL", std::ios::binary | std::ios::trunc);
    file.write(memory.data(), static_cast<std::streamsize>(memory.size()));
}

int16_t read_cell(const std::string& dir, uint32_t address) {
    std::string memory = read_file(dir + "/PROGRESS.CEL");
    // A missing or short file gives -1, and so does a stored 0xFFFF.
    if (address + 1 >= memory.size()) return -1;
    uint16_t low = static_cast<uint8_t>(memory[address]);
    uint16_t high = static_cast<uint8_t>(memory[address + 1]);
    return static_cast<int16_t>(low | (high << 8));
}

std::string launch_argument(uint16_t offset, uint16_t segment) {
    char text[32];
    // Five digits hold any offset up to 65535, so the segment starts at a fixed place: offset 16
    // and segment 32 give 0001632 after the tag.
    std::snprintf(text, sizeof text, "%s%05u%u", ACMODULE_LAUNCH_TAG, static_cast<unsigned>(offset),
                  static_cast<unsigned>(segment));
    return text;
}

std::vector<std::string> trace_events(const RunResult& run, const std::string& word) {
    std::vector<std::string> events;
    // The space is part of the comparison, so "page" does not match a line starting with "pages".
    for (const std::string& line : run.trace)
        if (line.compare(0, word.size() + 1, word + " ") == 0) events.push_back(line);
    return events;
}

std::vector<int> traced_pages(const RunResult& run) {
    std::vector<int> pages;
    for (const std::string& line : trace_events(run, "page")) pages.push_back(std::atoi(line.c_str() + 5));
    return pages;
}
