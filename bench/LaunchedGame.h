#pragma once
// A game launched headless over a fresh data folder with the real content and screens, past its
// first 700 virtual ms: the start of the benchmarks that time one of its screens. A benchmark's
// own fixture derives from it, adds what it needs and takes its own parts down in its destructor,
// before this one removes the game and the folder.
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <system_error>

#include "app/registerAllScreens.h"
#include "app/resetGameStatics.h"
#include "career/CareerSeams.h"
#include "platform/core/BuildInfo.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/HeadlessHost.h"
#include "shell/DocumentClass.h"
#include "shell/ShellStart.h"

struct LaunchedGame {
    std::filesystem::path data;
    platform::HeadlessHost host;
    CareerSeams careerSeams;
    std::unique_ptr<platform::AppEnvironment> env;
    ScreenContext context;
    std::shared_ptr<DocumentClass> root;

    // name: the data folder's (made unique per process); folders: made in it before the start.
    explicit LaunchedGame(const std::string& name, std::initializer_list<const char*> folders = {})
        : data(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(data);
        for (const char* folder : folders) std::filesystem::create_directories(data / folder);
        platform::AppConfig config;
        config.headless = true;
        config.appDir = platform::build::kAppDir;
        config.launch.appDir = platform::build::kAppDir;
        config.launch.dataDir = data.string();
        config.launch.documentsDir = (data / "docs").string();
        resetGameStatics();
        env = std::make_unique<platform::AppEnvironment>(config, &host.stage());
        registerAllScreens(ScreenCatalogue::current());
        context = makeScreenContext(*env, host.stage());
        root = DocumentClass::launch(context);
        host.advance(700);
    }

    ~LaunchedGame() {
        host.stage().removeChild(root);
        root.reset();
        env.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    LaunchedGame(const LaunchedGame&) = delete;
    LaunchedGame& operator=(const LaunchedGame&) = delete;
};
