// An open game whose scripts run through the real runner, without the rest of the map loop.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/io/paths.h"
#include "data/state/script_memory.h"
#include "gamebuilder/script.h"
#include "script/instance.h"
#include "script/runner.h"
#include "script/start.h"
#include "support/headless.h"
#include "support/open_game.h"

namespace quendral {

using Lines = std::vector<std::string>;

class RunningScripts : public testing::Test {
protected:
    // Error boxes are dismissed as they come.
    RunningScripts() {
        headless::on_frame([down = false]() mutable { headless::set_key(Key::Z, down = !down); });
    }

    static std::string script_path(int id) { return fmt::format("{}{}.vkz", tempdir, id); }

    static void define(int id, plot::Block body, const plot::Options& options = {}) {
        write_bytes(script_path(id), plot::compile(std::move(body), options).compiled);
    }

    void tick() { run_scripts(open.play); }

    // The first tick of script 1, from a clean slate.
    void run_afresh() {
        reset_scripts();
        global = {};
        clear_log();
        trigger_script(1, "test");
        tick();
    }

    void run(plot::Block body, const plot::Options& options = {}) {
        define(1, std::move(body), options);
        run_afresh();
    }

    // Appends a digit to global 0, which so records the order of events.
    static plot::Node Mark(const plot::Node& digit) {
        return plot::Set(plot::Global(0), plot::Global(0) * 10 + digit);
    }
    static int marks() { return global[0]; }

    // Those logged since the last call.
    static Lines errors() {
        constexpr std::string_view prefix = "Scripterr: ";
        Lines found;
        for (const std::string& line : log_lines()) {
            if (line.starts_with(prefix)) found.push_back(line.substr(prefix.size()));
        }
        clear_log();
        return found;
    }

    OpenGame open;
};

}  // namespace quendral
