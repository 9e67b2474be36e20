#pragma once
// The developer tools' command lines: "--flag VALUE" or "--flag=VALUE", switches, and the words left over.
#include <optional>
#include <utility>
#include <string>
#include <vector>

class EditorArgs {
public:
    explicit EditorArgs(std::vector<std::string> args) : args_(std::move(args)) {}

    /// Takes "--name VALUE" / "--name=VALUE" (the last one wins); none when absent. Sets error() when the value
    /// is missing.
    std::optional<std::string> Value(const std::string& name);
    /// Every value of a repeatable flag, in order.
    std::vector<std::string> Values(const std::string& name);
    /// Takes a switch; true when it was there.
    bool Switch(const std::string& name);
    /// A whole number between `low` and `high`; `fallback` when absent; sets error() when it is not one.
    int Int(const std::string& name, int fallback, int low, int high);
    /// A finite number; `fallback` when absent; sets error() when it is not one.
    float Float(const std::string& name, float fallback);

    /// What is left: the command and its words. A left-over "--flag" sets error().
    std::vector<std::string> Rest();
    const std::string& error() const { return error_; }

private:
    std::vector<std::string> args_;
    std::string error_;
};
