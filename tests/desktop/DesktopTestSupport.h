// Helpers of the desktop integration tests: running a command line and reading its output, and reading
// keys of a desktop entry.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>

struct tCommandResult {
    int ExitCode = -1;
    std::string Output; // standard output and error together
};

// Runs a shell command line; arguments must be quoted by the caller (see Quoted).
inline tCommandResult RunCommand(const std::string& CommandLine) {
    tCommandResult result;
    FILE* pipe = popen((CommandLine + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.Output.append(buffer, n);
    const int status = pclose(pipe);
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The text in single quotes for the shell.
inline std::string Quoted(const std::string& Text) {
    std::string quoted = "'";
    for (const char c : Text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The keys of the [Desktop Entry] group ("Name", "Name[de]" …).
inline std::map<std::string, std::string> ReadDesktopEntry(const std::filesystem::path& File) {
    std::map<std::string, std::string> keys;
    std::ifstream in(File);
    std::string line;
    bool inGroup = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') {
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        const auto equals = line.find('=');
        if (inGroup && equals != std::string::npos && line[0] != '#')
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

inline std::string ReadText(const std::filesystem::path& File) {
    std::ifstream in(File);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
