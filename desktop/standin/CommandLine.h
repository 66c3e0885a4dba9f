#pragma once

// For a program's main file only: the parser's header is slow to compile.

#include "standin/Configuration.h"

#include <CLI/CLI.hpp>

#include <optional>

namespace standin {

/// The exit status for bad options and for assets that hold no book.
inline constexpr int badUsage = 2;

/// Adds the options for all of `configuration` but its assets.
inline void addOptions(CLI::App& program, Configuration& configuration, const std::string& defaultDataFolder) {
    const auto setDevice = [&configuration](const std::string& name) {
        configuration.device = name == "phone" ? DeviceClass::Phone : DeviceClass::Tablet;
    };
    program.add_option_function<std::string>("--device", setDevice, "The device class; default: tablet")
        ->check(CLI::IsMember({"tablet", "phone"}));
    program.add_option("--language", configuration.language, "The device's language")
        ->type_name("CODE")
        ->capture_default_str();
    program.add_option("--data-dir", configuration.dataFolder, "Settings and caches; default: " + defaultDataFolder)
        ->type_name("DIR");
    program.add_option("--content-server", configuration.contentServer, "Serves banners and advertisements")
        ->type_name("URL");
    program
        .add_option("--education-server", configuration.educationServer,
                    "Receives the reading-time log at its tracking/track")
        ->type_name("URL");
}

/// Gives the exit status when the program has to end here, after its help or a complaint.
inline std::optional<int> parse(CLI::App& program, int argc, char** argv) {
    try {
        program.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        return program.exit(error) == 0 ? 0 : badUsage;
    }
}

} // namespace standin
